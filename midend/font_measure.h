#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "midend/captions.h"
#include "midend/fitted_font.h"

namespace quorvel {

// A face the toolkit has: its name as the toolkit knows it, and the weight and stretch it
// draws at when asked for a weight (its own, or the one asked where the toolkit emboldens).
struct InstalledFace {
  std::string name;
  int weight;
  int stretch = 100;
};

// What a front end answers for the caption fit (caption_font.h): the two questions about its
// toolkit's fonts. Every rule of the fit is the card window's.
class FontMeasure {
 public:
  // The face the toolkit draws for `name` (a family, or a face's full name) at `weight`, or
  // nothing where it has no such face and would substitute another.
  virtual std::optional<InstalledFace> Installed(std::string_view name, int weight) const = 0;
  // `text` on one line in `face` at `pixelSize`, as the toolkit draws it (captions.h).
  virtual CaptionExtent Measure(const FaceChoice& face, int pixelSize, std::string_view text) const = 0;

 protected:
  ~FontMeasure() = default;
};

}  // namespace quorvel
