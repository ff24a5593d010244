#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "midend/design_table.h"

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

// Pixels of background kept between a caption's ink and each side and the bottom of its caption
// box when a label's font is fitted to its captions.
inline constexpr int kCaptionClearance = 2;

// One caption as a front end measures it in a font, on one line whose pen starts at the left of
// the line and whose top is the caption box's top (pixels): the pen's advance, the ink's left and
// right edges from the pen's origin, and the ink's bottom and top below the line's top.
struct CaptionExtent {
  double advance;
  double inkLeft;
  double inkRight;
  double inkBottom;
  double inkTop = 0;
};

// How far a toolkit may place ink from where its metrics put it: Qt and the browsers place
// glyphs to a quarter of a pixel. One slack for every front end keeps one rule.
inline constexpr double kPlacementSlack = 0.25;

// Whether `caption`, measured as `extent`, shows on one line in `box` with its ink
// kCaptionClearance pixels clear of the box's sides and bottom: a caption wider than the box
// that can break (at a space) wraps, and one that cannot overhangs both sides evenly when
// centred. `slack` is how far the toolkit may place ink from where its metrics put it.
bool CaptionFits(const CaptionBox& box, std::string_view caption, const CaptionExtent& extent, double slack = 0);

// Whether the label's font is fitted to its captions: every shown label with a font of its own.
// The credit line keeps the desktop font and wraps and cuts as it must; the button and hidden
// controls are never fitted.
bool FitsItsCaptions(const ControlDesign& design);

}  // namespace quorvel
