#pragma once

#include "midend/design_table.h"

namespace quorvel {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;  // at 96 dpi

// Twips to pixels at a display's logical resolution (96 dpi unless given), rounded down.
// Qt works in 96-dpi pixels and carries other resolutions in its device pixel ratio.
constexpr int TwipsToPixels(int twips, int dpi = 96) { return twips * dpi / kTwipsPerInch; }

// Points to pixels at a logical resolution, rounded: at 96 dpi 24 pt is 32, 21.75 pt is 29.
constexpr int PointsToPixels(double points, int dpi = 96) {
  return static_cast<int>((points * dpi / 72.0) + 0.5);
}

// A rectangle in pixels: left and top inside it, right and bottom just outside.
struct PixelRect {
  int left;
  int top;
  int right;
  int bottom;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A point of the client area in pixels: the pixel right of and below it.
struct PixelPoint {
  int x;
  int y;
};

constexpr bool Contains(const PixelRect& r, PixelPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A design rectangle in pixels at `dpi`: each edge converted on its own, so that controls that
// meet in twips meet in pixels at every resolution.
constexpr PixelRect ToPixels(const TwipsRect& r, int dpi = 96) {
  return {TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi), TwipsToPixels(r.left + r.width, dpi),
          TwipsToPixels(r.top + r.height, dpi)};
}

// The sunken edge of a label with border style 1: two pixels wide, inside its rectangle.
inline constexpr int kEdgeWidth = 2;

// Where a label lays its caption: its rectangle, less the edge when it has one.
constexpr PixelRect CaptionArea(const PixelRect& r, int borderStyle) {
  const int inset = borderStyle == 1 ? kEdgeWidth : 0;
  return {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
}

}  // namespace quorvel
