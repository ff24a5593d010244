#include "window/desktop.h"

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
// The four 3-D edge colours (COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_3DHILIGHT, COLOR_3DLIGHT)
// reach the labels through DrawEdge, which reads them itself (label_painting.cpp).

}  // namespace quorvel
