#include "midend/caption_font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "midend/font_stand_ins.h"
#include "midend/twips.h"

namespace quorvel {
namespace {

// The rule: where the captions are too wide, stretch narrows first and the size falls only
// for what stretch cannot mend (too wide still at the narrowest stretch, or too tall). A
// narrowed face keeps the height the design gives its captions, as a condensed face does;
// a smaller one would shrink them both ways. Every front end follows it; each narrows its
// toolkit's face its own way (Qt's stretch, GDI's character width, a scaled line in a page).
constexpr int kOwnWidth = 100;

constexpr double kClearance = kCaptionClearance;

enum class Extent { Across, Whole };

// The largest value in [low, high] that `fits`, given that `fits(low)` holds and fitting
// never resumes once lost as the value grows.
template <typename Fits>
int LargestFitting(int low, int high, const Fits& fits) {
  while (low < high) {
    const int middle = low + ((high - low + 1) / 2);
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// A line may break only at a space, as the labels wrap their captions.
bool CanBreak(std::string_view caption) { return caption.find(' ') != std::string_view::npos; }

bool Fits(const CaptionBox& box, std::string_view caption, const CaptionExtent& extent, Extent along) {
  CaptionBox judged = box;
  if (along == Extent::Across) judged.height = std::numeric_limits<int>::max() / 2;
  return CaptionFits(judged, caption, extent, kPlacementSlack);
}

// One label's search: its captions, its box, and the caption that failed last, tried first so
// that a failing trial costs one measurement.
class Search {
 public:
  Search(const FontMeasure& measure, const std::vector<std::string>& captions, const CaptionBox& box)
      : measure_(measure), captions_(captions), box_(box) {
    for (std::size_t i = 0; i < captions.size(); ++i) order_.push_back(i);
  }

  bool FitsAll(const FaceChoice& face, int pixels, Extent along) {
    for (std::size_t at = 0; at < order_.size(); ++at) {
      const std::string& caption = captions_[order_[at]];
      if (!Fits(box_, caption, measure_.Measure(face, pixels, caption), along)) {
        std::rotate(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(at),
                    order_.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        return false;
      }
    }
    return true;
  }

  // How far every caption's horizontal extents would have to shrink, all in proportion, for
  // its ink to fit: below 1 when they must. Stretch scales them so, nearly exactly.
  double NeededScale(const FaceChoice& face, int pixels) const {
    const double width = box_.width;
    const double room = width - (2 * (kClearance + kPlacementSlack));
    double scale = 1;
    for (const std::string& caption : captions_) {
      const CaptionExtent e = measure_.Measure(face, pixels, caption);
      if (CanBreak(caption) && e.advance > 0) scale = std::min(scale, width / e.advance);
      // Centred, the ink reaches from the middle of the box by its farther side.
      const double reach = box_.alignment == Alignment::Centre
                               ? 2 * std::max(e.inkRight - (e.advance / 2), (e.advance / 2) - e.inkLeft)
                               : e.inkRight;
      if (reach > 0) scale = std::min(scale, room / reach);
    }
    return scale;
  }

  double WidestAdvance(const FaceChoice& face, int pixels) const {
    double widest = 0;
    for (const std::string& caption : captions_) widest = std::max(widest, measure_.Measure(face, pixels, caption).advance);
    return widest;
  }

  // The widest stretch below the face's own width at which every caption fits across.
  int StretchThatFits(const FaceChoice& face, int pixels) {
    FaceChoice trial = face;
    const auto fitsAt = [&](int stretch) {
      trial.stretch = stretch;
      return FitsAll(trial, pixels, Extent::Across);
    };
    // Aim at the stretch that scales the widest ink to fit, then step to the widest that does.
    const int guess = std::clamp(static_cast<int>(kOwnWidth * NeededScale(face, pixels)), kNarrowestStretch, kOwnWidth - 1);
    int found = 0;
    for (int stretch = guess; found == 0 && stretch >= std::max(kNarrowestStretch, guess - 2); --stretch) {
      if (fitsAt(stretch)) found = stretch;
    }
    while (found != 0 && found + 1 < kOwnWidth && fitsAt(found + 1)) ++found;
    if (found != 0) return found;
    // Far off: search the whole range.
    if (fitsAt(kNarrowestStretch)) return LargestFitting(kNarrowestStretch, std::max(kNarrowestStretch, guess - 3), fitsAt);
    // Too wide even at the narrowest stretch, unless narrowing widens the face as found (a
    // toolkit's stretch is relative to the family's ordinary width, not a condensed face's).
    trial.stretch = kNarrowestStretch;
    return WidestAdvance(trial, pixels) > WidestAdvance(face, pixels) ? face.stretch : kNarrowestStretch;
  }

  FittedFont Fit(const FaceChoice& face, int pixels) {
    if (FitsAll(face, pixels, Extent::Whole)) return {face, pixels};
    FittedFont fitted{face, pixels};
    if (!FitsAll(face, pixels, Extent::Across)) {
      fitted.face.stretch = StretchThatFits(face, pixels);
      if (FitsAll(fitted.face, pixels, Extent::Whole)) return fitted;
    }
    // Then the size, for what stretch cannot mend: too wide still, or too tall.
    if (pixels <= kSmallestPixels) return fitted;
    const auto fitsAtSize = [&](int size) { return size == kSmallestPixels || FitsAll(fitted.face, size, Extent::Whole); };
    // Most misfits are a pixel or two: step down a little before searching the whole range.
    for (int size = pixels - 1; size >= std::max(kSmallestPixels, pixels - 3); --size) {
      if (fitsAtSize(size)) {
        fitted.pixelSize = size;
        return fitted;
      }
    }
    fitted.pixelSize = LargestFitting(kSmallestPixels, std::max(kSmallestPixels, pixels - 4), fitsAtSize);
    return fitted;
  }

 private:
  const FontMeasure& measure_;
  const std::vector<std::string>& captions_;
  CaptionBox box_;
  std::vector<std::size_t> order_;
};

}  // namespace

std::vector<FaceChoice> FacesToAskFor(const FontDesign& font) {
  const StandIns* standIns = StandInsFor(font.family);
  if (standIns == nullptr) return {FaceChoice{std::string(font.family), font.weight}};
  std::vector<FaceChoice> faces;
  for (const StandInFace& face : standIns->faces) {
    const int weight = standIns->heavy && face.name != font.family ? 700 : font.weight;
    if (weight < face.minWeight) continue;
    faces.push_back({std::string(face.name), weight});
  }
  return faces;
}

bool ClearOfTheTop(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                   const std::vector<std::string>& captions) {
  return std::all_of(captions.begin(), captions.end(), [&](const std::string& caption) {
    return std::floor(measure.Measure(face, pixelSize, caption).inkTop - kPlacementSlack) >= kClearance;
  });
}

bool CaptionsFit(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                 const std::vector<std::string>& captions, const CaptionBox& box) {
  return std::all_of(captions.begin(), captions.end(), [&](const std::string& caption) {
    return Fits(box, caption, measure.Measure(face, pixelSize, caption), Extent::Whole);
  });
}

FittedFont FitCaptions(const FontMeasure& measure, const FaceChoice& face, int pixelSize,
                       const std::vector<std::string>& captions, const CaptionBox& box) {
  return Search(measure, captions, box).Fit(face, pixelSize);
}

FittedFont FitCaptionFont(const FontMeasure& measure, const ControlDesign& design, int dpi) {
  const int pixels = PointsToPixels(design.font.points, dpi);
  std::vector<FaceChoice> installed;
  for (const FaceChoice& asked : FacesToAskFor(design.font)) {
    if (const std::optional<InstalledFace> face = measure.Installed(asked.name, asked.weight)) {
      installed.push_back({face->name, face->weight});
    }
  }
  // With none installed, the toolkit's own substitute for the family, measured all the same:
  // it is a stand-in, so a heavy family's is drawn bold.
  if (installed.empty()) {
    const StandIns* standIns = StandInsFor(design.font.family);
    const int weight = standIns != nullptr && standIns->heavy ? 700 : design.font.weight;
    installed.push_back({std::string(design.font.family), weight, kOwnWidth, false});
  }

  const std::vector<std::string> captions = CaptionsShownBy(design);
  const auto clear = std::find_if(
      installed.begin(), installed.end(), [&](const FaceChoice& face) { return ClearOfTheTop(measure, face, pixels, captions); });
  const FaceChoice& face = clear != installed.end() ? *clear : installed.front();
  return Search(measure, captions, CaptionBoxOf(design, dpi)).Fit(face, pixels);
}

const FittedFont& CaptionFonts::For(const ControlDesign& design, int dpi) {
  const CaptionBox box = CaptionBoxOf(design, dpi);
  std::vector<std::string> captions = CaptionsShownBy(design);
  for (const auto& decision : decisions_) {
    if (decision->font == design.font && decision->box == box && decision->dpi == dpi && decision->captions == captions) {
      return decision->fitted;
    }
  }
  const FittedFont fitted = FitCaptionFont(measure_, design, dpi);
  return decisions_.emplace_back(std::make_unique<const Decision>(Decision{design.font, box, std::move(captions), dpi, fitted}))
      ->fitted;
}

}  // namespace quorvel
