#pragma once

#include "window/colour.h"

namespace quorvel {

// The desktop's colours, as the front end's toolkit reports them.
Rgb ButtonFaceColour();
Rgb ButtonTextColour();

// A design colour as it shows on this desktop.
Rgb Resolve(Colour colour);

}  // namespace quorvel
