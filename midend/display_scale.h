#pragma once

namespace quorvel {

// The scales the window is drawn at: from a quarter of the usual 96 dpi (a 94 x 114 pixel card)
// to eight times it (2992 x 3632). A resolution or factor outside them, or no number at all,
// is no display's: whatever says so is not believed.
inline constexpr double kLeastScale = 0.25;
inline constexpr double kGreatestScale = 8.0;
inline constexpr int kUsualDpi = 96;

constexpr bool SaneScale(double factor) { return factor >= kLeastScale && factor <= kGreatestScale; }  // NaN: false
constexpr bool SaneDpi(double dpi) { return SaneScale(dpi / kUsualDpi); }

}  // namespace quorvel
