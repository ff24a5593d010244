#pragma once

// What the window benchmarks look at: the window's size and title, the point of the
// heading that turns lavender with the first frame, and two cells with a point of each
// that shows the cell's background (clear of its number and of its two-pixel edge).
namespace quorvel::bench {

struct Rgb {
  int red;
  int green;
  int blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
  int x;
  int y;
};

struct Rect {
  int x;
  int y;
  int width;
  int height;
  constexpr bool Contains(Point p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

inline constexpr const char* kTitle = "Quorvel ver1.0";
inline constexpr int kWindowWidth = 374;
inline constexpr int kWindowHeight = 454;

inline constexpr Rgb kWindowBack{224, 224, 224};
inline constexpr Rgb kLavender{192, 192, 255};
inline constexpr Rgb kUnmarked{255, 255, 255};
inline constexpr Rgb kMarked{192, 192, 192};

inline constexpr Rect kHeading{8, 8, 257, 41};
inline constexpr Point kHeadingPoint{12, 46};  // below and left of "BINGO CARD"

// Cells 1 (column B, row 1) and 25 (column O, row 5): far apart, so that clicking them in
// turn never makes a double click, and on one diagonal only, so they never make a reach.
inline constexpr Rect kCells[] = {{16, 112, 57, 57}, {304, 368, 57, 57}};
inline constexpr Point kCellPoints[] = {{20, 165}, {308, 421}};  // 4 px in from bottom left
inline constexpr Point kCellCentres[] = {{44, 140}, {332, 396}};

}  // namespace quorvel::bench
