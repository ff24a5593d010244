#pragma once

#include "midend/twips.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// The card window's pixel rectangles as Windows takes them, and back: the same edges.
inline RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline PixelRect ToPixelRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace quorvel::win32
