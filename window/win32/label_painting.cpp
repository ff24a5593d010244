#include "window/win32/label_painting.h"

#include "window/focus_mark.h"
#include "window/twips.h"
#include "window/win32/pixel_rects.h"

namespace quorvel {
namespace {

COLORREF Ref(Rgb c) { return RGB(c.red, c.green, c.blue); }

void Fill(HDC dc, int left, int top, int right, int bottom, Rgb colour) {
  const RECT r{left, top, right, bottom};
  SetDCBrushColor(dc, Ref(colour));
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

void PaintLabel(HDC dc, const Win32Label& view, const RECT& rect, HFONT font) {
  const Label& label = view.Model();
  Fill(dc, rect.left, rect.top, rect.right, rect.bottom, label.BackColor());
  if (label.BorderStyle() == 1) {
    // Shadow outside and dark shadow inside along the top and left, highlight outside and
    // light inside along the bottom and right: kEdgeWidth pixels, at every resolution.
    RECT edge = rect;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  }
  if (label.HasFocusMark()) {
    // The keyboard focus's mark, a line clear of the caption's ink (focus_mark.h).
    const PixelRect m = FocusMarkRect(ToPixelRect(rect));
    const int w = kFocusMarkWidth;
    Fill(dc, m.left, m.top, m.right, m.top + w, kFocusMarkColour);
    Fill(dc, m.left, m.bottom - w, m.right, m.bottom, kFocusMarkColour);
    Fill(dc, m.left, m.top + w, m.left + w, m.bottom - w, kFocusMarkColour);
    Fill(dc, m.right - w, m.top + w, m.right, m.bottom - w, kFocusMarkColour);
  }
  RECT text = ToRect(CaptionArea(ToPixelRect(rect), label.BorderStyle()));
  const std::wstring& caption = view.WideCaption();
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
