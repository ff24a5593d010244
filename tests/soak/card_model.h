#pragma once

// A plain model of the card window, written apart from the program's own card and window
// code so that the two can be compared: the marks, the twelve lines with the free centre,
// the heading, the kept column and row counts, and where on the window a click lands.

#include <array>
#include <string_view>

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

inline constexpr Look kWhiteCell{{255, 255, 255}, 0, {0, 0, 0}};
inline constexpr Look kSilverCell{{192, 192, 192}, 1, {128, 128, 128}};
// The hidden centre element: white, carrying the free centre's mark as its border.
inline constexpr Look kHiddenCentre{{255, 255, 255}, 1, {0, 0, 0}};

inline constexpr Heading kFreshHeading{"BINGO CARD", {192, 192, 255}};
inline constexpr Heading kReachHeading{"REACH!", {255, 255, 0}};
inline constexpr Heading kBingoHeading{"BINGO!", {255, 0, 0}};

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
    if (cell == 13) return kHiddenCentre;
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

// The window's pixel geometry at 96 dpi: 374 x 454, cells 57 square, 72 apart across and
// 64 apart down from (16, 112); everything else on it has no click handler but RESET.
inline constexpr int kWindowWidth = 374;
inline constexpr int kWindowHeight = 454;
inline constexpr Box kResetButton{272, 8, 97, 41};
inline constexpr Box kCreditLine{16, 440, 337, 17};
inline constexpr Box kFreeSquare{160, 240, 57, 57};
inline constexpr Box kHiddenCentreBox{248, 40, 17, 17};
inline constexpr Box kHeadingBox{8, 8, 257, 41};

constexpr Box CellBox(int cell) {
  const int column = (cell - 1) / 5;
  const int row = (cell - 1) % 5;
  return {16 + 72 * column, 112 + 64 * row, 57, 57};
}

constexpr Box StripeBox(int column) {  // column 0..4, B..O
  return {8 + 72 * column, 56, 73, 377};
}

// What a click at (x, y) reaches: front to back, RESET, then the credit line and the free
// square, then the cells; the hidden centre element takes no clicks.
enum class Target { Reset, Cell, Nothing };

struct Hit {
  Target target;
  int cell;  // for Target::Cell
};

constexpr Hit HitAt(int x, int y) {
  if (kResetButton.Contains(x, y)) return {Target::Reset, 0};
  if (kCreditLine.Contains(x, y) || kFreeSquare.Contains(x, y)) return {Target::Nothing, 0};
  for (int cell = 1; cell <= 25; ++cell) {
    if (cell != 13 && CellBox(cell).Contains(x, y)) return {Target::Cell, cell};
  }
  return {Target::Nothing, 0};
}

// Whether (x, y) lies on no control at all: the window's own background.
constexpr bool OnBackground(int x, int y) {
  if (HitAt(x, y).target != Target::Nothing) return false;
  if (kCreditLine.Contains(x, y) || kFreeSquare.Contains(x, y) || kHeadingBox.Contains(x, y)) return false;
  for (int column = 0; column < 5; ++column) {
    if (StripeBox(column).Contains(x, y)) return false;
  }
  return true;
}

}  // namespace quorvel::soak
