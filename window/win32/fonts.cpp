#include "window/win32/fonts.h"

#include <cwchar>
#include <string>

#include "window/font_stand_ins.h"
#include "window/twips.h"
#include "window/win32/text.h"

namespace quorvel {
namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

// Whether the system has `face` (a family, or a face's full name): EnumFontFamiliesExW calls
// back only for an installed one, where CreateFontW would quietly substitute.
bool Installed(HDC dc, const wchar_t* face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &query, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The font, unless it came out in a symbol character set (a dingbat face has no letters).
HFONT CreateTextFont(HDC dc, const LOGFONTW& wanted) {
  HFONT font = CreateFontIndirectW(&wanted);
  if (font == nullptr) return nullptr;
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const bool ok = GetTextMetricsW(dc, &metrics) && metrics.tmCharSet != SYMBOL_CHARSET;
  SelectObject(dc, previous);
  if (ok) return font;
  DeleteObject(font);
  return nullptr;
}

// The desktop's user-interface font (the message font) at `dpi`.
LOGFONTW UiFont(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, static_cast<UINT>(dpi))) {
    LOGFONTW fallback{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
    fallback.lfHeight = MulDiv(fallback.lfHeight, dpi, 96);
    return fallback;
  }
  return metrics.lfMessageFont;
}

HFONT Build(const FontDesign& design, int dpi, HDC dc) {
  const LOGFONTW ui = UiFont(dpi);
  if (design.family.empty()) return CreateFontIndirectW(&ui);

  LOGFONTW wanted{};
  wanted.lfHeight = -PointsToPixels(design.points, dpi);
  wanted.lfWeight = design.weight;
  wanted.lfCharSet = ANSI_CHARSET;
  wanted.lfOutPrecision = OUT_TT_PRECIS;
  wanted.lfQuality = DEFAULT_QUALITY;
  wanted.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;

  // The family and its stand-ins (font_stand_ins.h), best first, each only where installed:
  // Wine otherwise maps every missing family to one sans face.
  if (const StandIns* entry = StandInsFor(design.family)) {
    for (const StandInFace& face : entry->faces) {
      const std::wstring name = Widen(face.name);
      if (wanted.lfWeight < face.minWeight || !Installed(dc, name.c_str())) continue;
      LOGFONTW attempt = wanted;
      if (entry->heavy && face.name != design.family) attempt.lfWeight = FW_BOLD;
      wcsncpy(attempt.lfFaceName, name.c_str(), LF_FACESIZE - 1);
      if (HFONT font = CreateTextFont(dc, attempt)) return font;
    }
  }
  // No stand-in list, or nothing of it installed: the family by name, else the desktop's face.
  const std::wstring family = Widen(design.family);
  LOGFONTW attempt = wanted;
  wcsncpy(attempt.lfFaceName, family.c_str(), LF_FACESIZE - 1);
  if (Installed(dc, attempt.lfFaceName)) {
    if (HFONT font = CreateTextFont(dc, attempt)) return font;
  }
  wcsncpy(attempt.lfFaceName, ui.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&attempt);
}

}  // namespace

HFONT FontSet::For(const FontDesign& design, int dpi, HDC dc) {
  for (const Entry& entry : fonts_) {
    if (entry.design == design && entry.dpi == dpi) return entry.font;
  }
  HFONT font = Build(design, dpi, dc);
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.push_back({design, dpi, font});
  return font;
}

void FontSet::KeepOnly(int dpi) {
  std::erase_if(fonts_, [dpi](const Entry& entry) {
    if (entry.dpi == dpi) return false;
    DeleteObject(entry.font);  // a stock font ignores it
    return true;
  });
}

void FontSet::Clear() {
  for (const Entry& entry : fonts_) DeleteObject(entry.font);
  fonts_.clear();
}

}  // namespace quorvel
