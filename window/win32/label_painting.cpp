#include "window/win32/label_painting.h"

#include <algorithm>

namespace quorvel {
namespace {

COLORREF Ref(Rgb c) { return RGB(c.red, c.green, c.blue); }

void Fill(HDC dc, int left, int top, int right, int bottom, Rgb colour) {
  const RECT r{left, top, right, bottom};
  SetDCBrushColor(dc, Ref(colour));
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// One ring of the edge: `topLeft` along the top and left, `bottomRight` along the bottom and
// right, which take the two corners they share with the others, as DrawEdge does.
void Ring(HDC dc, const RECT& r, int w, Rgb topLeft, Rgb bottomRight) {
  Fill(dc, r.left, r.top, r.right - w, r.top + w, topLeft);
  Fill(dc, r.left, r.top, r.left + w, r.bottom - w, topLeft);
  Fill(dc, r.left, r.bottom - w, r.right, r.bottom, bottomRight);
  Fill(dc, r.right - w, r.top, r.right, r.bottom, bottomRight);
}

}  // namespace

int EdgeLineWidth(int dpi) { return std::max(1, dpi / 96); }

void PaintLabel(HDC dc, const Win32Label& label, const RECT& rect, HFONT font, int lineWidth,
                const EdgeColours& edges) {
  Fill(dc, rect.left, rect.top, rect.right, rect.bottom, label.BackColor());
  RECT text = rect;
  if (label.BorderStyle() == 1) {
    // EDGE_SUNKEN: shadow outside and dark shadow inside along the top and left,
    // highlight outside and light inside along the bottom and right.
    Ring(dc, rect, lineWidth, edges.shadow, edges.highlight);
    const RECT inner{rect.left + lineWidth, rect.top + lineWidth, rect.right - lineWidth, rect.bottom - lineWidth};
    Ring(dc, inner, lineWidth, edges.darkShadow, edges.light);
    InflateRect(&text, -2 * lineWidth, -2 * lineWidth);
  }
  const std::wstring& caption = label.WideCaption();
  if (caption.empty() || text.right <= text.left || text.bottom <= text.top) return;

  const int saved = SaveDC(dc);
  IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
  SelectObject(dc, font);
  SetTextColor(dc, Ref(label.ForeColor()));
  SetBkMode(dc, TRANSPARENT);
  const UINT align = label.Design().alignment == Alignment::Centre ? DT_CENTER : DT_LEFT;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_TOP | DT_WORDBREAK | DT_NOPREFIX | align);
  RestoreDC(dc, saved);
}

}  // namespace quorvel
