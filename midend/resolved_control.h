#pragma once

#include <string>

#include "midend/captions.h"
#include "midend/colour.h"
#include "midend/design_table.h"
#include "midend/reader_items.h"
#include "midend/twips.h"

namespace quorvel {

class Label;
class PushButton;

// The sunken edge's four lines (kEdgeWidth pixels: an outer and an inner line on each side), each
// by the desktop colour it is drawn in.
struct EdgeColours {
  Colour::Kind outerTopLeft;
  Colour::Kind innerTopLeft;
  Colour::Kind outerBottomRight;
  Colour::Kind innerBottomRight;
  friend constexpr bool operator==(const EdgeColours&, const EdgeColours&) = default;
};

// A Windows panel's sunken edge: shadow outside and dark shadow inside along the top and left,
// highlight outside and light inside along the bottom and right.
inline constexpr EdgeColours kSunkenEdge{Colour::Kind::ButtonShadow, Colour::Kind::ButtonDarkShadow,
                                         Colour::Kind::ButtonHighlight, Colour::Kind::ButtonLight};

// One control as its view shows it, every rule already applied: what a front end draws and
// tells screen readers, in pixels of the client area at the window's dpi.
struct ResolvedControl {
  const ControlDesign* design = nullptr;  // the row the front end's font is chosen from
  PixelRect rect{};
  PixelRect captionArea{};  // where the caption is laid: the rectangle, less the edge when it has one
  CaptionBox captionBox{};
  Alignment alignment = Alignment::Left;
  bool visible = true;
  std::string caption;
  Colour back{};  // a label's colours as the card window set them; RESET's are the desktop's
  Colour fore{};
  bool edge = false;
  EdgeColours edgeColours = kSunkenEdge;
  bool focusMark = false;
  int readingIndex = -1;  // reader_items.h: ReadingIndex
  ReaderItem reader;
};

ResolvedControl ResolveControl(const Label& label, int dpi);
ResolvedControl ResolveControl(const PushButton& button, int dpi);

}  // namespace quorvel
