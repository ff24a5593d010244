#pragma once

#include <string>

#include "midend/resolved_control.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// Draws one label into `dc` as the card window resolves it at the window's dpi: the opaque
// fill, the desktop's 3-D edge where it has one, then `caption` (the label's, in UTF-16) from
// the top, wrapped at spaces and clipped to its caption area.
void PaintLabel(HDC dc, const ResolvedControl& label, const std::wstring& caption, HFONT font);

}  // namespace quorvel::win32
