#pragma once

#include "window/colour.h"

namespace quorvel {

// The desktop's colours, as the front end's toolkit reports them (one definition per front end).
Rgb ButtonFaceColour();
Rgb ButtonTextColour();

// A design colour as it shows on this desktop (shared by the front ends).
Rgb Resolve(Colour colour);

}  // namespace quorvel
