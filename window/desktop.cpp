#include "window/desktop.h"

namespace quorvel {

// The front end gives the desktop's colours; which one a design colour names is the same on all.
Rgb Resolve(Colour colour) {
  switch (colour.kind) {
    case Colour::Kind::ButtonFace: return ButtonFaceColour();
    case Colour::Kind::ButtonText: return ButtonTextColour();
    case Colour::Kind::Fixed: break;
  }
  return colour.rgb;
}

}  // namespace quorvel
