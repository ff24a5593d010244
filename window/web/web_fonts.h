#pragma once

#include <string>
#include <string_view>

#include "window/design_table.h"

namespace quorvel {

// A label's or the button's font as the page asks for it: the face the page ships for the
// design's family first, then the design family and its stand-ins as a device may have them.
struct WebFont {
  std::string families;  // a CSS font-family list
  int weight;
  double pixels;         // the size in CSS pixels
  std::string Css() const;  // the CSS font shorthand
};

WebFont WebFontFor(const FontDesign& design);

// The family name of the face the page ships for a design font.
std::string_view ShippedFaceFor(const FontDesign& design);

// The control's font: for a label whose font is fitted to its captions (captions.h), the
// design font made smaller until every caption it can show fits its caption box, as this
// browser measures them; for any other, the design font.
WebFont ControlFont(const ControlDesign& design);

// The height of a line of text in `font`, in CSS pixels: the font's ascent and descent.
double LineHeight(const WebFont& font);

}  // namespace quorvel
