#pragma once

#include "window/colour.h"

namespace quorvel {

// The desktop's colours, taken from the application's palette.
Rgb ButtonFaceColour();
Rgb ButtonTextColour();

// A design colour as it shows on this desktop.
Rgb Resolve(Colour colour);

}  // namespace quorvel
