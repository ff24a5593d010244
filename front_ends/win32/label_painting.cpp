#include "front_ends/win32/label_painting.h"

#include "midend/focus_mark.h"
#include "midend/twips.h"
#include "front_ends/win32/pixel_rects.h"

namespace quorvel::win32 {
namespace {

COLORREF Ref(Rgb c) { return RGB(c.red, c.green, c.blue); }

void Fill(HDC dc, int left, int top, int right, int bottom, Rgb colour) {
  const RECT r{left, top, right, bottom};
  SetDCBrushColor(dc, Ref(colour));
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// DrawEdge's lines for the edge's colours: each of its four kinds of line is one pair of the
// system colours, outer or inner, and only those pairs can be drawn by it.
UINT EdgeLines(const EdgeColours& edge) {
  using Kind = Colour::Kind;
  UINT lines = 0;
  if (edge.outerTopLeft == Kind::ButtonShadow && edge.outerBottomRight == Kind::ButtonHighlight) lines |= BDR_SUNKENOUTER;
  if (edge.outerTopLeft == Kind::ButtonLight && edge.outerBottomRight == Kind::ButtonDarkShadow) lines |= BDR_RAISEDOUTER;
  if (edge.innerTopLeft == Kind::ButtonDarkShadow && edge.innerBottomRight == Kind::ButtonLight) lines |= BDR_SUNKENINNER;
  if (edge.innerTopLeft == Kind::ButtonHighlight && edge.innerBottomRight == Kind::ButtonShadow) lines |= BDR_RAISEDINNER;
  return lines;
}

}  // namespace

void PaintLabel(HDC dc, const ResolvedControl& label, const std::wstring& caption, HFONT font) {
  const RECT rect = ToRect(label.rect);
  Fill(dc, rect.left, rect.top, rect.right, rect.bottom, label.back.rgb);
  if (label.edge) {
    // kEdgeWidth pixels, at every resolution.
    RECT edge = rect;
    DrawEdge(dc, &edge, EdgeLines(label.edgeColours), BF_RECT);
  }
  if (label.focusMark) {
    // The keyboard focus's mark, a line clear of the caption's ink (focus_mark.h).
    const PixelRect m = FocusMarkRect(ToPixelRect(rect));
    const int w = kFocusMarkWidth;
    Fill(dc, m.left, m.top, m.right, m.top + w, kFocusMarkColour);
    Fill(dc, m.left, m.bottom - w, m.right, m.bottom, kFocusMarkColour);
    Fill(dc, m.left, m.top + w, m.left + w, m.bottom - w, kFocusMarkColour);
    Fill(dc, m.right - w, m.top + w, m.right, m.bottom - w, kFocusMarkColour);
  }
  RECT text = ToRect(label.captionArea);
  if (caption.empty() || text.right <= text.left || text.bottom <= text.top) return;

  const int saved = SaveDC(dc);
  IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
  SelectObject(dc, font);
  SetTextColor(dc, Ref(label.fore.rgb));
  SetBkMode(dc, TRANSPARENT);
  const UINT align = label.alignment == Alignment::Centre ? DT_CENTER : DT_LEFT;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_TOP | DT_WORDBREAK | DT_NOPREFIX | align);
  RestoreDC(dc, saved);
}

}  // namespace quorvel::win32
