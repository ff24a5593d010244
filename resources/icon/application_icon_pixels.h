#pragma once

#include <cstdint>

namespace quorvel {

// The application icon's size: a miniature of the window, taller than wide.
inline constexpr int kApplicationIconWidth = 31;
inline constexpr int kApplicationIconHeight = 38;

// The application icon's pixels, row by row from the top, each 0xffRRGGBB (Qt's RGB32): written
// at build time by render_icon (application_icon_pixels.cpp beside the icons it renders), so that
// the window's icon needs no image decoder at start-up.
extern const std::uint32_t kApplicationIconPixels[kApplicationIconWidth * kApplicationIconHeight];

}  // namespace quorvel
