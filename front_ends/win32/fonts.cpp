#include "front_ends/win32/fonts.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "midend/font_stand_ins.h"
#include "midend/twips.h"
#include "front_ends/win32/text.h"

namespace quorvel::win32 {
namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

// Whether the system has `face` (a family, or a face's full name): EnumFontFamiliesExW calls
// back only for an installed one, where CreateFontW would quietly substitute.
bool HasFace(HDC dc, const wchar_t* face) {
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
      if (wanted.lfWeight < face.minWeight || !HasFace(dc, name.c_str())) continue;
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
  if (HasFace(dc, attempt.lfFaceName)) {
    if (HFONT font = CreateTextFont(dc, attempt)) return font;
  }
  wcsncpy(attempt.lfFaceName, ui.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&attempt);
}

// The outline's black box of one character, placed from the pen at `pen` on a line whose top
// is `ascent` above the baseline, added to `extent` (`any` once it holds some); a space has none.
void AddInk(HDC dc, wchar_t character, double pen, double ascent, CaptionExtent& extent, bool& any) {
  if (character == L' ') return;
  GLYPHMETRICS glyph{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  if (GetGlyphOutlineW(dc, character, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) return;
  const double left = pen + glyph.gmptGlyphOrigin.x;
  const double top = ascent - glyph.gmptGlyphOrigin.y;
  const double right = left + glyph.gmBlackBoxX;
  const double bottom = top + glyph.gmBlackBoxY;
  if (!any) {
    extent.inkLeft = left;
    extent.inkRight = right;
    extent.inkTop = top;
    extent.inkBottom = bottom;
    any = true;
  } else {
    extent.inkLeft = std::min(extent.inkLeft, left);
    extent.inkRight = std::max(extent.inkRight, right);
    extent.inkTop = std::min(extent.inkTop, top);
    extent.inkBottom = std::max(extent.inkBottom, bottom);
  }
}

LOGFONTW FaceLogFont(const FaceChoice& face, int pixelSize) {
  LOGFONTW wanted{};
  wanted.lfHeight = -pixelSize;
  wanted.lfWeight = face.weight;
  wanted.lfCharSet = ANSI_CHARSET;
  wanted.lfOutPrecision = OUT_TT_PRECIS;
  wanted.lfQuality = DEFAULT_QUALITY;
  wanted.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring name = face.installed ? Widen(face.name) : std::wstring(UiFont(96).lfFaceName);
  wcsncpy(wanted.lfFaceName, name.c_str(), LF_FACESIZE - 1);
  return wanted;
}

}  // namespace

HFONT CreateFaceFont(const FaceChoice& face, int pixelSize, HDC dc) {
  LOGFONTW wanted = FaceLogFont(face, pixelSize);
  if (face.stretch != 100) {
    // GDI narrows a face by its average character width, as a stretch narrows the outlines.
    HFONT own = CreateFontIndirectW(&wanted);
    const HGDIOBJ previous = SelectObject(dc, own);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteObject(own);
    wanted.lfWidth = std::max<LONG>(1, MulDiv(metrics.tmAveCharWidth, face.stretch, 100));
  }
  return CreateFontIndirectW(&wanted);
}

GdiFontMeasure::GdiFontMeasure() : dc_(CreateCompatibleDC(nullptr)) {}

GdiFontMeasure::~GdiFontMeasure() {
  if (font_ != nullptr) DeleteObject(font_);
  DeleteDC(dc_);
}

std::optional<InstalledFace> GdiFontMeasure::Installed(std::string_view name, int weight) const {
  const std::wstring wide = Widen(name);
  if (!HasFace(dc_, wide.c_str())) return std::nullopt;
  // A face that came out in a symbol character set has no letters: not one to draw text in.
  HFONT font = CreateTextFont(dc_, FaceLogFont({std::string(name), weight}, 16));
  if (font == nullptr) return std::nullopt;
  DeleteObject(font);
  return InstalledFace{std::string(name), weight};
}

CaptionExtent GdiFontMeasure::Measure(const FaceChoice& face, int pixelSize, std::string_view text) const {
  if (font_ == nullptr || !(face_ == face) || pixelSize_ != pixelSize) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = CreateFaceFont(face, pixelSize, dc_);
    face_ = face;
    pixelSize_ = pixelSize;
  }
  const HGDIOBJ previous = SelectObject(dc_, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  const std::wstring line = Widen(text);
  SIZE size{};
  GetTextExtentPoint32W(dc_, line.c_str(), static_cast<int>(line.size()), &size);
  CaptionExtent extent{static_cast<double>(size.cx), 0, 0, 0, 0};
  // DrawTextW sets the characters one after the other by their advances (no kerning).
  bool any = false;
  double pen = 0;
  for (const wchar_t character : line) {
    AddInk(dc_, character, pen, metrics.tmAscent, extent, any);
    SIZE one{};
    GetTextExtentPoint32W(dc_, &character, 1, &one);
    pen += one.cx;
  }
  SelectObject(dc_, previous);
  return extent;
}

HFONT FontSet::ForControl(const ControlDesign& design, int dpi, HDC dc) {
  if (!FitsItsCaptions(design)) return For(design.font, dpi, dc);
  const FittedFont& fitted = decisions_.For(design, dpi);
  for (const Fitted& entry : fitted_) {
    if (entry.fitted == fitted && entry.dpi == dpi) return entry.font;
  }
  HFONT font = CreateFaceFont(fitted.face, fitted.pixelSize, dc);
  if (font == nullptr) return For(design.font, dpi, dc);
  fitted_.push_back({fitted, dpi, font});
  return font;
}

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
  std::erase_if(fitted_, [dpi](const Fitted& entry) {
    if (entry.dpi == dpi) return false;
    DeleteObject(entry.font);
    return true;
  });
  std::erase_if(fonts_, [dpi](const Entry& entry) {
    if (entry.dpi == dpi) return false;
    DeleteObject(entry.font);  // a stock font ignores it
    return true;
  });
}

void FontSet::Clear() {
  for (const Fitted& entry : fitted_) DeleteObject(entry.font);
  fitted_.clear();
  for (const Entry& entry : fonts_) DeleteObject(entry.font);
  fonts_.clear();
}

}  // namespace quorvel::win32
