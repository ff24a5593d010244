#pragma once

#include "window/colour.h"

namespace quorvel {

// The desktop's four 3-D edge colours, with which a sunken border is drawn.
struct EdgeColours {
  Rgb shadow;      // outer line, top and left
  Rgb darkShadow;  // inner line, top and left
  Rgb highlight;   // outer line, bottom and right
  Rgb light;       // inner line, bottom and right
};

EdgeColours DesktopEdgeColours();

}  // namespace quorvel
