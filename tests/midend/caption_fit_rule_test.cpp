#include <gtest/gtest.h>

#include <string_view>

#include "midend/captions.h"
#include "midend/design_table.h"

namespace quorvel {
namespace {

// A marked cell's caption box at 96 dpi: 57 pixels less the 2-pixel edge on each side.
constexpr CaptionBox kCell{53, 53, Alignment::Centre};
constexpr CaptionBox kLeft{100, 20, Alignment::Left};

struct Case {
  const char* what;
  CaptionBox box;
  std::string_view caption;
  CaptionExtent extent;
  double slack;
  bool fits;
};

TEST(CaptionFitRule, KeepsTheClearanceOnEverySideButTheTop) {
  // A 41-pixel advance centred in 53 starts at 6: its ink from 6 + left to 6 + right.
  const Case cases[] = {
      {"well inside", kCell, "75", {41, 1, 40, 40}, 0, true},
      {"ink exactly the clearance from the left", kCell, "75", {41, -4, 40, 40}, 0, true},
      {"ink a pixel too far left", kCell, "75", {41, -5, 40, 40}, 0, false},
      {"ink exactly the clearance from the right", kCell, "75", {41, 1, 45, 40}, 0, true},
      {"ink a pixel too far right", kCell, "75", {41, 1, 46, 40}, 0, false},
      {"a fraction past the right rounds out", kCell, "75", {41, 1, 45.1, 40}, 0, false},
      {"slack pushes the ink out", kCell, "75", {41, 1, 45, 40}, 0.25, false},
      {"ink down to the clearance from the bottom", kCell, "75", {41, 1, 40, 51}, 0, true},
      {"ink into the bottom clearance", kCell, "75", {41, 1, 40, 51.5}, 0, false},
      {"a wide caption that cannot break overhangs both sides", kCell, "1234567", {60, 1, 59, 40}, 0, false},
      {"left aligned starts at the box's left", kLeft, "free", {30, 2, 30, 10}, 0, true},
      {"left aligned ink at the very left", kLeft, "free", {30, 1, 30, 10}, 0, false},
      {"wider than the box with a space: it wraps", kLeft, "BINGO CARD", {101, 3, 95, 10}, 0, false},
      {"as wide as the box with a space: one line", kLeft, "BINGO CARD", {100, 3, 95, 10}, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionFits(c.box, c.caption, c.extent, c.slack), c.fits) << c.what;
  }
}

TEST(CaptionFitRule, ACellsBoxIsInsideTheEdgeItGainsWhenMarked) {
  // Every cell, and the free square, lays its captions inside its 2-pixel edge; the heading has none.
  for (const ControlDesign& design : kForm1Controls) {
    if (design.role == ControlRole::Cell || design.role == ControlRole::FreeSquare) {
      EXPECT_EQ(CaptionBoxOf(design), kCell) << design.name << " " << design.index;
    }
    if (design.role == ControlRole::Heading) {
      EXPECT_EQ(CaptionBoxOf(design), (CaptionBox{257, 41, Alignment::Centre}));
    }
  }
}

}  // namespace
}  // namespace quorvel
