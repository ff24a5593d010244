#pragma once

#include <string>
#include <vector>

#include "window/design_table.h"

namespace quorvel {

// Every caption a label can ever show: the numbers 1 to 75 for a cell element, the three
// headings for the heading, its design caption for any other.
std::vector<std::string> CaptionsShownBy(const ControlDesign& design);

// Where a label's captions must fit, in pixels at `dpi`.
struct CaptionBox {
  int width;
  int height;
  Alignment alignment;
  friend constexpr bool operator==(const CaptionBox&, const CaptionBox&) = default;
};

// Inside the sunken edge where the label has one; a cell gains the edge when it is marked, so
// its captions must fit inside that.
CaptionBox CaptionBoxOf(const ControlDesign& design, int dpi = 96);

// Whether the label's font is fitted to its captions: every shown label with a font of its own.
// The credit line keeps the desktop font and wraps and cuts as it must; the button and hidden
// controls are never fitted.
bool FitsItsCaptions(const ControlDesign& design);

}  // namespace quorvel
