#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "midend/design_table.h"
#include "midend/fitted_font.h"
#include "midend/font_measure.h"

namespace quorvel::web {

// A label's or the button's font as the page asks for it: the face the page ships for the
// design's family first, then the design family and its stand-ins as a device may have them.
struct WebFont {
  std::string families;  // a CSS font-family list
  int weight;
  double pixels;         // the size in CSS pixels
  int stretch = 100;     // the caption's width against the face's own, drawn as a scaled line
  std::string Css() const;  // the CSS font shorthand
};

WebFont WebFontFor(const FontDesign& design);

// The family name of the face the page ships for a design font.
std::string_view ShippedFaceFor(const FontDesign& design);

// The face the page ships for a design family, with the weight it is drawn at: the page loads
// it before the card shows (where it cannot, the browser's next family in WebFontFor's list is
// what it measures and draws). Nothing for a family it ships no face for.
std::optional<InstalledFace> ShippedFaceNamed(std::string_view family);

// The font that draws `face` at `pixelSize`: a shipped face heads its design family's list.
WebFont WebFontOf(const FaceChoice& face, int pixelSize);

// The control's font: for a label whose font is fitted to its captions (captions.h), the
// design font made smaller until every caption it can show fits its caption box, as this
// browser measures them; for any other, the design font.
WebFont ControlFont(const ControlDesign& design);

// The height of a line of text in `font`, in CSS pixels: the font's ascent and descent.
double LineHeight(const WebFont& font);

}  // namespace quorvel::web
