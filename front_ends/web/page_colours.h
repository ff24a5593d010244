#pragma once

#include "midend/colour.h"

namespace quorvel::web {

// The desktop colours the page stands in for where the browser has none of its own. Its old
// ThreeD… colours are all one border colour, so a sunken edge takes the Linux desktop's, made
// for a button face of (239, 239, 239), the browser's own; that face and its black text are
// also what a forced-colours scheme gives the captions that take the desktop's button colours.
struct PageEdgeColours {
  Rgb shadow;      // the outer line along the top and left
  Rgb darkShadow;  // the inner line along the top and left
  Rgb highlight;   // the outer line along the bottom and right
  Rgb light;       // the inner line along the bottom and right
};
inline constexpr PageEdgeColours kPageEdgeColours{{159, 159, 159}, {118, 118, 118}, {255, 255, 255}, {202, 202, 202}};
inline constexpr Rgb kPageButtonFace{239, 239, 239};
inline constexpr Rgb kPageButtonText{0, 0, 0};

}  // namespace quorvel::web
