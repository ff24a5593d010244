#pragma once

#include "window/win32/label_win32.h"
#include "window/win32/windows_api.h"

namespace quorvel {

// Draws one label into `dc` at `rect`: the opaque fill, the desktop's sunken 3-D edge for
// border style 1, then the caption from the top, wrapped at spaces and clipped to the label
// (inside the edge, where there is one).
void PaintLabel(HDC dc, const Win32Label& view, const RECT& rect, HFONT font);

}  // namespace quorvel
