#include "window/web/web_fonts.h"

#include <array>
#include <string>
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

Measured Measure(const std::string& css, std::string_view text) {
  std::array<double, 6> out{};
  quorvel_page_measure(css.data(), css.size(), text.data(), text.size(), out.data());
  return {out[0], out[1], out[2], out[3], out[4], out[5]};
}

bool AllFit(const WebFont& font, const std::vector<std::string>& captions, const CaptionBox& box) {
  const std::string css = font.Css();
  for (const std::string& caption : captions) {
    const Measured m = Measure(css, caption);
    if (!CaptionFits(box, caption, {m.advance, m.inkLeft, m.inkRight, m.inkBottom})) return false;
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

double LineHeight(const WebFont& font) { return Measure(font.Css(), "").lineHeight; }

}  // namespace quorvel
