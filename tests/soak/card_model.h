#pragma once

// A plain model of the card window, written apart from the program's own card and window
// code so that the two can be compared: the marks, the twelve lines with the free centre,
// the heading, the kept column and row counts, and where on the window a click lands. Its
// geometry and colours are the design table's (midend/design_table.h, midend/looks.h), whose
// values tests/midend/design_table.golden holds; the rules are its own.

#include <array>
#include <string_view>

#include "midend/design_table.h"
#include "midend/looks.h"
#include "midend/twips.h"

namespace quorvel::soak {

struct Colour {
  int red;
  int green;
  int blue;
  friend constexpr bool operator==(Colour, Colour) = default;
};

// What a number cell looks like: its background, border style and number colour.
struct Look {
  Colour back;
  int border;
  Colour fore;
  friend constexpr bool operator==(const Look&, const Look&) = default;
};

struct Heading {
  std::string_view caption;
  Colour back;
  friend constexpr bool operator==(const Heading&, const Heading&) = default;
};

constexpr Colour Of(Rgb c) { return {c.red, c.green, c.blue}; }
constexpr Look Of(const CellLook& look) { return {Of(look.back), look.border, Of(look.fore)}; }
constexpr Heading Of(const HeadingLook& look) { return {look.caption, Of(look.back)}; }

inline constexpr Look kWhiteCell = Of(kUnmarkedLook);
inline constexpr Look kSilverCell = Of(kMarkedLook);
// The hidden centre element: as the table has it, carrying the free centre's mark as its
// border; its text the desktop's button text, black on the tests' desktops.
inline Look HiddenCentreLook() {
  const ControlDesign& centre = OnlyControlOf(ControlRole::HiddenCentre);
  return {Of(centre.back.rgb), centre.border, {0, 0, 0}};
}

inline constexpr Heading kFreshHeading = Of(kFreshCardHeading);
inline constexpr Heading kReachHeading = Of(quorvel::kReachHeading);
inline constexpr Heading kBingoHeading = Of(quorvel::kBingoHeading);

// The card's state, cells numbered 1..25 down each column, B to O.
class CardModel {
 public:
  CardModel() { Deal(); }

  // RESET: every mark off, the fresh heading, all kept counts 0.
  void Deal() {
    marked_ = {};
    heading_ = kFreshHeading;
    columns_ = {};
    rows_ = {};
  }

  // A click on cell 1..25 (never 13): flip its mark, count the lines, judge them.
  void Click(int cell) {
    marked_[Slot(cell)] = !marked_[Slot(cell)];

    std::array<int, 5> columns{};
    std::array<int, 5> rows{};
    int falling = 0;  // top-left to bottom-right
    int rising = 0;   // bottom-left to top-right
    for (int column = 0; column < 5; ++column) {
      for (int row = 0; row < 5; ++row) {
        const bool centre = column == 2 && row == 2;
        if (!centre && !marked_[static_cast<std::size_t>(column * 5 + row)]) continue;
        ++columns[static_cast<std::size_t>(column)];
        ++rows[static_cast<std::size_t>(row)];
        if (column == row) ++falling;
        if (column + row == 4) ++rising;
      }
    }
    columns_ = columns;
    rows_ = rows;

    bool four = falling == 4 || rising == 4;
    bool five = falling == 5 || rising == 5;
    for (int i = 0; i < 5; ++i) {
      four = four || columns[static_cast<std::size_t>(i)] == 4 || rows[static_cast<std::size_t>(i)] == 4;
      five = five || columns[static_cast<std::size_t>(i)] == 5 || rows[static_cast<std::size_t>(i)] == 5;
    }
    if (five) {
      heading_ = kBingoHeading;
    } else if (four) {
      heading_ = kReachHeading;
    }  // else the heading stays as it was
  }

  bool Marked(int cell) const { return marked_[Slot(cell)]; }
  Look CellLook(int cell) const {
    if (cell == 13) return HiddenCentreLook();
    return Marked(cell) ? kSilverCell : kWhiteCell;
  }
  const Heading& ShownHeading() const { return heading_; }
  const std::array<int, 5>& ColumnCounts() const { return columns_; }  // B..O
  const std::array<int, 5>& RowCounts() const { return rows_; }        // top to bottom

 private:
  static std::size_t Slot(int cell) { return static_cast<std::size_t>(cell - 1); }

  std::array<bool, 25> marked_{};
  Heading heading_{};
  std::array<int, 5> columns_{};
  std::array<int, 5> rows_{};
};

// A rectangle in window pixels: left, top, width, height.
struct Box {
  int left;
  int top;
  int width;
  int height;
  constexpr bool Contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// The window's pixel geometry at 96 dpi, as the design table gives it; everything on it has
// no click handler but RESET.
constexpr Box BoxOf(const PixelRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }
inline Box DesignBox(const ControlDesign& design) { return BoxOf(ToPixels(design.rect)); }
inline Box DesignBox(ControlRole role) { return DesignBox(OnlyControlOf(role)); }

inline const int kWindowWidth = TwipsToPixels(kForm1Design.clientWidth);
inline const int kWindowHeight = TwipsToPixels(kForm1Design.clientHeight);
inline const Box kResetButton = DesignBox(ControlRole::Reset);
inline const Box kCreditLine = DesignBox(ControlRole::CreditLine);
inline const Box kFreeSquare = DesignBox(ControlRole::FreeSquare);
inline const Box kHiddenCentreBox = DesignBox(ControlRole::HiddenCentre);
inline const Box kHeadingBox = DesignBox(ControlRole::Heading);

// The designs of the cell elements by index 1..25, and of the stripes B..O.
inline const std::array<Box, 25> kCellBoxes = [] {
  std::array<Box, 25> boxes{};
  for (const ControlDesign& d : kForm1Controls) {
    if (IsCellElement(d.role)) boxes[static_cast<std::size_t>(d.index - 1)] = DesignBox(d);
  }
  return boxes;
}();
inline const std::array<Box, 5> kStripeBoxes = [] {
  std::array<Box, 5> boxes{};
  for (const ControlDesign& d : kForm1Controls) {  // each by its letter
    if (d.role == ControlRole::Stripe) boxes[kColumnLetters.find(d.caption)] = DesignBox(d);
  }
  return boxes;
}();

inline Box CellBox(int cell) { return kCellBoxes[static_cast<std::size_t>(cell - 1)]; }
inline Box StripeBox(int column) { return kStripeBoxes[static_cast<std::size_t>(column)]; }  // column 0..4, B..O

// What a click at (x, y) reaches: front to back, RESET, then the credit line and the free
// square, then the cells; the hidden centre element takes no clicks.
enum class Target { Reset, Cell, Nothing };

struct Hit {
  Target target;
  int cell;  // for Target::Cell
};

inline Hit HitAt(int x, int y) {
  if (kResetButton.Contains(x, y)) return {Target::Reset, 0};
  if (kCreditLine.Contains(x, y) || kFreeSquare.Contains(x, y)) return {Target::Nothing, 0};
  for (int cell = 1; cell <= 25; ++cell) {
    if (cell != 13 && CellBox(cell).Contains(x, y)) return {Target::Cell, cell};
  }
  return {Target::Nothing, 0};
}

// Whether (x, y) lies on no control at all: the window's own background.
inline bool OnBackground(int x, int y) {
  if (HitAt(x, y).target != Target::Nothing) return false;
  if (kCreditLine.Contains(x, y) || kFreeSquare.Contains(x, y) || kHeadingBox.Contains(x, y)) return false;
  for (int column = 0; column < 5; ++column) {
    if (StripeBox(column).Contains(x, y)) return false;
  }
  return true;
}

}  // namespace quorvel::soak
