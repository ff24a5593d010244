#pragma once

#include "window/win32/desktop_edges.h"
#include "window/win32/label_win32.h"
#include "window/win32/windows_api.h"

namespace quorvel {

// Draws one label into `dc` at `rect`: the opaque fill, the sunken edge for border style 1
// (two lines of `lineWidth` pixels each), then the caption from the top, wrapped at spaces
// and clipped to the label (inside the edge, where there is one).
void PaintLabel(HDC dc, const Win32Label& label, const RECT& rect, HFONT font, int lineWidth,
                const EdgeColours& edges);

// The pixel width of each of the edge's two lines at a resolution: 1 at 96 dpi, in proportion.
int EdgeLineWidth(int dpi);

}  // namespace quorvel
