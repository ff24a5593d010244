#pragma once

namespace quorvel {

inline constexpr int kTwipsPerPixel = 15;  // at 96 dpi

// Twips to device-independent pixels; Qt's device pixel ratio carries other resolutions.
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Points to device-independent pixels at 96 dpi, rounded: 24 pt is 32, 21.75 pt is 29.
constexpr int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

}  // namespace quorvel
