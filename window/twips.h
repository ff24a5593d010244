#pragma once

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

}  // namespace quorvel
