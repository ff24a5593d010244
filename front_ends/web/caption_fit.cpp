#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "midend/caption_font.h"
#include "midend/captions.h"
#include "midend/font_measure.h"
#include "front_ends/web/page.h"
#include "front_ends/web/web_fonts.h"

namespace quorvel::web {
namespace {

struct Measured {
  double advance;
  double inkLeft;
  double inkRight;
  double inkTop;
  double inkBottom;
  double lineHeight;
};

// Each text of `texts` measured in `css`, in one call to the page's canvas.
std::vector<Measured> MeasureAll(const std::string& css, const std::vector<std::string_view>& texts) {
  std::string lines;
  for (const std::string_view text : texts) {
    lines += text;
    lines += '\n';
  }
  std::vector<Measured> measured(texts.size());
  static_assert(sizeof(Measured) == 6 * sizeof(double));
  quorvel_page_measure(css.data(), css.size(), lines.data(), lines.size(), static_cast<int>(texts.size()),
                       reinterpret_cast<double*>(measured.data()));
  return measured;
}

// The page's answers to the caption fit (caption_font.h): the faces it ships, and a text's
// extents as the browser's canvas measures them. A stretch narrows the line as the page draws
// it, scaled across.
class PageFontMeasure final : public FontMeasure {
 public:
  std::optional<InstalledFace> Installed(std::string_view name, int /*weight*/) const override {
    return ShippedFaceNamed(name);
  }

  CaptionExtent Measure(const FaceChoice& face, int pixelSize, std::string_view text) const override {
    // The fit measures one font many times over: its CSS is written once for each.
    if (!(face_ == face) || pixelSize_ != pixelSize) {
      css_ = WebFontOf(face, pixelSize).Css();
      face_ = face;
      pixelSize_ = pixelSize;
    }
    const Measured m = MeasureAll(css_, {text}).front();
    const double across = face.stretch / 100.0;
    return {m.advance * across, m.inkLeft * across, m.inkRight * across, m.inkBottom, m.inkTop};
  }

 private:
  mutable FaceChoice face_;
  mutable int pixelSize_ = 0;
  mutable std::string css_;
};

}  // namespace

WebFont ControlFont(const ControlDesign& design) {
  if (!FitsItsCaptions(design)) return WebFontFor(design.font);
  // The card window decides the face and the size; the page only answers.
  static const PageFontMeasure measure;
  static CaptionFonts decisions(measure);
  const FittedFont& fitted = decisions.For(design);
  return WebFontOf(fitted.face, fitted.pixelSize);
}

double LineHeight(const WebFont& font) {
  static std::vector<std::pair<std::string, double>> heights;  // each font is measured once
  const std::string css = font.Css();
  for (const auto& [known, height] : heights) {
    if (known == css) return height;
  }
  return heights.emplace_back(css, MeasureAll(css, {""}).front().lineHeight).second;
}

}  // namespace quorvel::web
