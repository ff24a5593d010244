#pragma once

#include "bench/qt/probe_points.h"

// One shown control of the card window as the text window draws it: plain Qt, no code of the
// program. The table itself (kTextControls, in text_window_controls.h) is written at build time
// from the window's layout and the faces its labels are drawn in.
namespace quorvel::bench {

struct TextControl {
  bool button;
  Rect rect;
  const char* caption;
  bool filled;  // whether `back` fills it; else the window's colour shows
  Rgb back;
  bool inked;   // whether `fore` draws its text; else the toolkit's text colour
  Rgb fore;
  bool boxed;   // a one-pixel box around it
  bool centred;
  const char* family;  // empty for the toolkit's own font
  int pixels;
  int weight;
};

}  // namespace quorvel::bench
