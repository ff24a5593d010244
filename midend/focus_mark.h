#pragma once

#include "midend/colour.h"
#include "midend/twips.h"

namespace quorvel {

// The keyboard focus's mark on a number: a black line one pixel wide around the caption's
// place, just inside where the marked look's sunken edge lies, on either look (21 : 1 against
// white, 11.5 : 1 against silver). Captions keep 2 pixels clear of that edge, so the line never
// crosses a digit.
inline constexpr Rgb kFocusMarkColour{0, 0, 0};
inline constexpr int kFocusMarkWidth = 1;

// The outer bounds of the mark's line in a cell at `cell` (pixels at the cell's scale).
constexpr PixelRect FocusMarkRect(const PixelRect& cell) { return CaptionArea(cell, 1); }

}  // namespace quorvel
