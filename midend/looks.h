#pragma once

#include <string_view>

#include "midend/colour.h"

namespace quorvel {

// A number cell's look; its border style is its mark.
struct CellLook {
  Rgb back;
  int border;
  Rgb fore;
};

inline constexpr CellLook kUnmarkedLook{{255, 255, 255}, 0, {0, 0, 0}};
inline constexpr CellLook kMarkedLook{{192, 192, 192}, 1, {128, 128, 128}};

// The heading's look.
struct HeadingLook {
  Rgb back;
  std::string_view caption;
};

inline constexpr HeadingLook kFreshCardHeading{{192, 192, 255}, "BINGO CARD"};
inline constexpr HeadingLook kReachHeading{{255, 255, 0}, "REACH!"};
inline constexpr HeadingLook kBingoHeading{{255, 0, 0}, "BINGO!"};

}  // namespace quorvel
