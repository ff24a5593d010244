#include "window/web/web_fonts.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "window/captions.h"
#include "window/web/page.h"
#include "window/web/web_fonts.h"

namespace quorvel {
namespace {

// Smallest size the fit goes down to: a caption that fits nowhere stays readable.
constexpr double kSmallestPixels = 6;

struct Measured {
  double advance;
  double inkLeft;
  double inkRight;
  double inkTop;
  double inkBottom;
  double lineHeight;
};

// Every caption of `captions` measured in `css`, in one call to the page.
std::vector<Measured> MeasureAll(const std::string& css, const std::vector<std::string>& captions) {
  std::string texts;
  for (const std::string& caption : captions) {
    texts += caption;
    texts += '\n';
  }
  std::vector<Measured> measured(captions.size());
  static_assert(sizeof(Measured) == 6 * sizeof(double));
  quorvel_page_measure(css.data(), css.size(), texts.data(), texts.size(), static_cast<int>(captions.size()),
                       reinterpret_cast<double*>(measured.data()));
  return measured;
}

bool AllFit(const WebFont& font, const std::vector<std::string>& captions, const CaptionBox& box) {
  const std::vector<Measured> measured = MeasureAll(font.Css(), captions);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const Measured& m = measured[i];
    if (!CaptionFits(box, captions[i], {m.advance, m.inkLeft, m.inkRight, m.inkBottom})) return false;
  }
  return true;
}

}  // namespace

WebFont ControlFont(const ControlDesign& design) {
  WebFont font = WebFontFor(design.font);
  if (!FitsItsCaptions(design)) return font;
  // The 24 cells share one font and one box: each decision is made once.
  struct Decision {
    FontDesign font;
    CaptionBox box;
    std::vector<std::string> captions;
    double pixels;
  };
  static std::vector<Decision> decisions;
  const std::vector<std::string> captions = CaptionsShownBy(design);
  const CaptionBox box = CaptionBoxOf(design);
  for (const Decision& decision : decisions) {
    if (decision.font == design.font && decision.box == box && decision.captions == captions) {
      font.pixels = decision.pixels;
      return font;
    }
  }
  if (!AllFit(font, captions, box)) {
    // The largest size in quarter pixels at which every caption fits.
    int low = static_cast<int>(kSmallestPixels * 4);
    int high = static_cast<int>(font.pixels * 4) - 1;
    while (low < high) {
      const int middle = low + ((high - low + 1) / 2);
      font.pixels = middle / 4.0;
      if (AllFit(font, captions, box)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    font.pixels = low / 4.0;
  }
  decisions.push_back({design.font, box, captions, font.pixels});
  return font;
}

double LineHeight(const WebFont& font) {
  static std::vector<std::pair<std::string, double>> heights;  // each font is measured once
  const std::string css = font.Css();
  for (const auto& [known, height] : heights) {
    if (known == css) return height;
  }
  return heights.emplace_back(css, MeasureAll(css, {""}).front().lineHeight).second;
}

}  // namespace quorvel
