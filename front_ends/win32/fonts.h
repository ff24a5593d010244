#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "midend/caption_font.h"
#include "midend/design_table.h"
#include "midend/fitted_font.h"
#include "midend/font_measure.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// GDI's answers to the caption fit (caption_font.h): the faces EnumFontFamiliesExW finds, and
// a text's extents from its glyphs' black boxes, measured on a memory DC of its own.
class GdiFontMeasure final : public FontMeasure {
 public:
  GdiFontMeasure();
  GdiFontMeasure(const GdiFontMeasure&) = delete;
  GdiFontMeasure& operator=(const GdiFontMeasure&) = delete;
  ~GdiFontMeasure();

  std::optional<InstalledFace> Installed(std::string_view name, int weight) const override;
  CaptionExtent Measure(const FaceChoice& face, int pixelSize, std::string_view text) const override;

 private:
  HDC dc_;
  // The font measured last: the fit measures one font many times over.
  mutable FaceChoice face_;
  mutable int pixelSize_ = 0;
  mutable HFONT font_ = nullptr;
};

// The font that draws `face` at `pixelSize` (the caller owns it); a face not installed is the
// desktop's face at that weight and size.
HFONT CreateFaceFont(const FaceChoice& face, int pixelSize, HDC dc);

// The fonts of one window, made on first use for each resolution. Families are asked for by
// name; a missing one gets a stand-in.
class FontSet {
 public:
  FontSet() = default;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet() { Clear(); }

  // The font for `design` at `dpi`; the set owns it. `dc` is used to test families.
  HFONT For(const FontDesign& design, int dpi, HDC dc);
  // The font a control draws in at `dpi`: for a label fitted to its captions, the face and size
  // the card window decides (caption_font.h); for any other, For(design.font).
  HFONT ForControl(const ControlDesign& design, int dpi, HDC dc);
  // Deletes the fonts of other resolutions, once no control holds them any more.
  void KeepOnly(int dpi);
  void Clear();

 private:
  struct Entry {
    FontDesign design;
    int dpi;
    HFONT font;
  };
  struct Fitted {
    FittedFont fitted;
    int dpi;
    HFONT font;
  };
  std::vector<Entry> fonts_;
  std::vector<Fitted> fitted_;
  GdiFontMeasure measure_;
  CaptionFonts decisions_{measure_};
};

}  // namespace quorvel::win32
