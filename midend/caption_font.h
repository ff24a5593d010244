#pragma once

#include <memory>
#include <string>
#include <vector>

#include "midend/captions.h"
#include "midend/design_table.h"
#include "midend/fitted_font.h"
#include "midend/font_measure.h"

namespace quorvel {

// Stretch is never narrowed below this (an extra-condensed width); past it, the size falls.
inline constexpr int kNarrowestStretch = 62;
// The size is never made smaller than this: a caption that fits nowhere stays readable.
inline constexpr int kSmallestPixels = 6;

// The face order for a design family (font_stand_ins.h) at its design weight, each face with
// the weight it is asked for: the family's own, or bold for a heavy family's stand-ins; a face
// that serves only from a weight on is left out below it.
std::vector<FaceChoice> FacesToAskFor(const FontDesign& font);

// Whether each caption's ink, measured in `face` at `pixelSize` from the top of a line,
// starts kCaptionClearance pixels below that top. Narrowing never mends it (the room above
// scales with the font), so where it fails another face must be taken.
bool ClearOfTheTop(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                   const std::vector<std::string>& captions);

// Whether every caption fits `box` (CaptionFits) in `face` at `pixelSize`.
bool CaptionsFit(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                 const std::vector<std::string>& captions, const CaptionBox& box);

// `face` at `pixelSize` where every caption fits `box`; otherwise narrowed until they do,
// first in stretch, then in whole pixels of size, never below kSmallestPixels.
FittedFont FitCaptions(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                       const std::vector<std::string>& captions, const CaptionBox& box);

// The font of a label whose font is fitted to its captions (FitsItsCaptions), at `dpi`: the
// first installed face of FacesToAskFor, or where its line starts at the top of the captions'
// ink, the first installed one that leaves room above them (with none, the first all the
// same); at the design size where every caption fits, otherwise narrowed until they do,
// first in stretch, then in whole pixels of size.
FittedFont FitCaptionFont(const FontMeasure& measure, const ControlDesign& design, int dpi = 96);

// FitCaptionFont's decisions for one front end: labels with the same font, box and captions
// (the 24 cells) share one decision, made once.
class CaptionFonts {
 public:
  explicit CaptionFonts(const FontMeasure& measure) : measure_(measure) {}
  const FittedFont& For(const ControlDesign& design, int dpi = 96);

 private:
  struct Decision {
    FontDesign font;
    CaptionBox box;
    std::vector<std::string> captions;
    int dpi;
    FittedFont fitted;
  };
  const FontMeasure& measure_;
  std::vector<std::unique_ptr<const Decision>> decisions_;  // stable references
};

}  // namespace quorvel
