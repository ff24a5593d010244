#include "window/desktop.h"

#include "window/win32/desktop_edges.h"
#include "window/win32/windows_api.h"

namespace quorvel {
namespace {

Rgb SystemColour(int index) {
  const COLORREF c = GetSysColor(index);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

}  // namespace

Rgb ButtonFaceColour() { return SystemColour(COLOR_BTNFACE); }
Rgb ButtonTextColour() { return SystemColour(COLOR_BTNTEXT); }

Rgb Resolve(Colour colour) {
  switch (colour.kind) {
    case Colour::Kind::ButtonFace: return ButtonFaceColour();
    case Colour::Kind::ButtonText: return ButtonTextColour();
    case Colour::Kind::Fixed: break;
  }
  return colour.rgb;
}

EdgeColours DesktopEdgeColours() {
  return {SystemColour(COLOR_3DSHADOW), SystemColour(COLOR_3DDKSHADOW), SystemColour(COLOR_3DHILIGHT),
          SystemColour(COLOR_3DLIGHT)};
}

}  // namespace quorvel
