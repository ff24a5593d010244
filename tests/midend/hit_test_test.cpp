// The one hit test: what a press at a point of the client area lands on, and whether its
// release is inside, as every front end hands the mouse to the card window.
#include <gtest/gtest.h>

#include <string>

#include "tests/midend/shown_card.h"
#include "midend/hit_test.h"

namespace quorvel::testing {
namespace {

struct Point {
  int x;
  int y;
};

// The marks of all 25 cells, cell 1 first: what a click can change.
class HitTest : public ShownCard {
 protected:
  std::string Marks() {
    std::string marks;
    for (CellIndex i = 1; i <= kCells; ++i) marks += Mark(i) == 1 ? '1' : '0';
    return marks;
  }
  // These cells marked, and the hidden centre with its free mark.
  static std::string Marked(std::initializer_list<CellIndex> cells) {
    std::string marks(kCells, '0');
    marks[kCentreCell - 1] = '1';
    for (CellIndex c : cells) marks[static_cast<std::size_t>(c - 1)] = '1';
    return marks;
  }
  // A press at one point and its release at another, at `dpi`.
  void PressAndRelease(Point press, Point release, int dpi = kUsualDpi) {
    window().PressAt(press.x, press.y, dpi);
    window().ReleaseAt(release.x, release.y, dpi);
  }
};

// At 96 dpi cell 1 is (16, 112) to (73, 169), over column B's stripe (8, 56) to (81, 433);
// cell 2 begins at y 176. The free square, (160, 240) to (217, 297), stands where cell 13
// would; the hidden centre, (248, 40) to (265, 57), lies over the heading's right end.
TEST_F(HitTest, APressAndItsReleaseOnOneShownNumberClickIt) {
  struct Case {
    const char* what;
    Point press;
    Point release;
    std::string marks;
  };
  const Case cases[] = {
      {"the middle of cell 1", {44, 140}, {44, 140}, Marked({1})},
      {"cell 1's first pixel", {16, 112}, {16, 112}, Marked({1})},
      {"cell 1's last pixel", {72, 168}, {72, 168}, Marked({1})},
      {"pressed and released at two points of cell 1", {17, 113}, {71, 167}, Marked({1})},
      {"right of cell 1, on the stripe", {73, 140}, {73, 140}, Marked({})},
      {"above cell 1, on the stripe", {44, 111}, {44, 111}, Marked({})},
      {"between cells 1 and 2, on the stripe", {44, 172}, {44, 172}, Marked({})},
      {"the free square", {188, 268}, {188, 268}, Marked({})},
      {"over the hidden centre", {256, 48}, {256, 48}, Marked({})},
      {"the background", {2, 2}, {2, 2}, Marked({})},
      {"pressed on cell 1, released on cell 2", {44, 140}, {44, 200}, Marked({})},
      {"pressed on cell 1, released on its stripe", {44, 140}, {76, 140}, Marked({})},
      {"pressed on cell 1, released outside the window", {44, 140}, {-5, 700}, Marked({})},
      {"pressed on the stripe, released on cell 1", {76, 140}, {44, 140}, Marked({})},
      {"pressed on the free square, released on cell 8", {188, 268}, {100, 268}, Marked({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickReset();
    ASSERT_EQ(Marks(), Marked({}));
    PressAndRelease(c.press, c.release);
    EXPECT_EQ(Marks(), c.marks);
  }
}

// The rectangles are the design's at the window's dpi, each edge converted on its own.
TEST_F(HitTest, PointsAreThePixelsOfTheWindowsDpi) {
  struct Case {
    int dpi;
    Point point;
    bool marks;
  };
  const Case cases[] = {
      {192, {32, 224}, true},    // cell 1's first pixel at twice the scale
      {192, {31, 224}, false},   // on the stripe beside it
      {192, {145, 337}, true},   // its last pixel
      {192, {146, 337}, false},  // just outside
      {144, {24, 168}, true},    // the first pixel at 150 %
      {144, {108, 252}, true},   // its last pixel
      {144, {109, 200}, false},  // just right of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi, (" + std::to_string(c.point.x) + ", " + std::to_string(c.point.y) + ")");
    ClickReset();
    PressAndRelease(c.point, c.point, c.dpi);
    EXPECT_EQ(Mark(1) == 1, c.marks);
  }
}

// The hit test itself: the front-most shown control, in the design table's order.
TEST(HitTestOrder, TheFrontMostShownControlHoldsThePoint) {
  struct Case {
    Point point;
    ControlRole role;
    CellIndex index;
  };
  const Case cases[] = {
      {{44, 140}, ControlRole::Cell, 1},          // the cell, not the stripe behind it
      {{76, 140}, ControlRole::Stripe, 0},        // the stripe beside it
      {{256, 48}, ControlRole::Heading, 0},       // the hidden centre is no part of it
      {{188, 268}, ControlRole::FreeSquare, 0},
      {{300, 20}, ControlRole::Reset, 0},
  };
  for (const Case& c : cases) {
    const ControlDesign* design = ControlAt({c.point.x, c.point.y}, kUsualDpi);
    ASSERT_NE(design, nullptr) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(design->role, c.role) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(design->index, c.index) << c.point.x << ", " << c.point.y;
  }
  EXPECT_EQ(ControlAt({2, 2}, kUsualDpi), nullptr) << "the background";
}

// RESET takes its own clicks: a press on a number released on RESET is neither a mark nor a
// deal, and a press the window lost is no click when it comes back over the number.
TEST_F(HitTest, ResetAndALostPressClickNothing) {
  const std::string numbers = Numbers();
  PressAndRelease({44, 140}, {300, 20});
  EXPECT_EQ(Marks(), Marked({}));
  EXPECT_EQ(Numbers(), numbers) << "no deal";
  EXPECT_TRUE(window().PressAt(44, 140));
  window().CancelPress();
  window().ReleaseAt(44, 140);
  EXPECT_EQ(Marks(), Marked({})) << "released after the press was cancelled";
  EXPECT_FALSE(window().PressAt(188, 268)) << "the free square takes no press";
  window().ReleaseAt(188, 268);
  window().ClickAt(44, 140);
  EXPECT_EQ(Marks(), Marked({1})) << "the next click is one like any other";
}

}  // namespace
}  // namespace quorvel::testing
