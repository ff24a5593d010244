#include "window/qt/caption_fit.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quorvel {
namespace {

constexpr qreal kClearance = kCaptionClearance;
// Qt places glyphs to a quarter of a pixel when it draws them: the ink may land that far from
// where the metrics put it.
constexpr qreal kPlacementSlack = 0.25;

// The largest value in [low, high] that `fits`, given that `fits(low)` holds and fitting
// never resumes once lost as the value grows.
int LargestFitting(int low, int high, const std::function<bool(int)>& fits) {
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

// Whether a line may break inside `text` when it is wrapped.
bool CanBreak(const QString& text) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  const qsizetype first = breaks.toNextBoundary();
  return first > 0 && first < text.size();
}

qreal WidestAdvance(const QFont& font, const QStringList& captions) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& caption : captions) widest = std::max(widest, metrics.horizontalAdvance(caption));
  return widest;
}

enum class Extent { Across, Whole };

// The first caption that does not fit across the box (or, for Extent::Whole, across and
// down), or -1 when every one does.
qsizetype FirstMisfit(const QFont& font, const QStringList& captions, const CaptionBox& box, Extent extent) {
  const QFontMetricsF metrics(font);
  const qreal width = box.width;
  const qreal baseline = metrics.ascent();
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QString& caption = captions[i];
    // A line wider than the box wraps where it may break (at a space); one that cannot
    // break overhangs both sides evenly, which the ink test below judges.
    const qreal advance = metrics.horizontalAdvance(caption);
    if (advance > width && CanBreak(caption)) return i;
    // The ink from the pen's origin, as drawText lays the line out: centred on its advance.
    const QRectF ink = metrics.tightBoundingRect(caption);
    const qreal origin = box.alignment == Alignment::Centre ? (width - advance) / 2 : 0;
    if (std::floor(origin + ink.left() - kPlacementSlack) < kClearance) return i;
    if (std::ceil(origin + ink.right() + kPlacementSlack) > width - kClearance) return i;
    if (extent == Extent::Whole && std::ceil(baseline + ink.bottom()) > box.height - kClearance) return i;
  }
  return -1;
}

// How far every caption's horizontal metrics would have to shrink, all in proportion, for its
// ink to fit `box`: below 1 when they must. Synthetic stretch scales them so, nearly exactly.
qreal NeededScale(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  const QFontMetricsF metrics(font);
  const qreal width = box.width;
  const qreal room = width - (2 * (kClearance + kPlacementSlack));
  qreal scale = 1;
  for (const QString& caption : captions) {
    const qreal advance = metrics.horizontalAdvance(caption);
    const QRectF ink = metrics.tightBoundingRect(caption);
    if (CanBreak(caption) && advance > 0) scale = std::min(scale, width / advance);
    // Centred, the ink reaches from the middle of the box by its farther side.
    const qreal reach = box.alignment == Alignment::Centre
                            ? 2 * std::max(ink.right() - (advance / 2), (advance / 2) - ink.left())
                            : ink.right();
    if (reach > 0) scale = std::min(scale, room / reach);
  }
  return scale;
}

// The widest stretch below the ordinary width at which `fitsAtStretch` holds, for captions
// too wide at `font`'s own. Qt picks the family's face nearest the stretch asked for (a
// condensed one where there is one) and stretches its outlines for the rest.
int StretchThatFits(const QFont& font, const QStringList& captions, const CaptionBox& box,
                    const std::function<bool(int)>& fitsAtStretch) {
  // Aim at the stretch that scales the widest ink to fit, then step to the widest that does.
  const int guess = std::clamp(static_cast<int>(int{QFont::Unstretched} * NeededScale(font, captions, box)),
                               kNarrowestStretch, QFont::Unstretched - 1);
  int found = 0;
  for (int stretch = guess; found == 0 && stretch >= std::max(kNarrowestStretch, guess - 2); --stretch) {
    if (fitsAtStretch(stretch)) found = stretch;
  }
  while (found != 0 && found + 1 < QFont::Unstretched && fitsAtStretch(found + 1)) ++found;
  if (found != 0) return found;
  // Far off (a face narrower than the ordinary width to begin with): search the whole range.
  if (fitsAtStretch(kNarrowestStretch)) {
    return LargestFitting(kNarrowestStretch, std::max(kNarrowestStretch, guess - 3), fitsAtStretch);
  }
  // Too wide even at the narrowest stretch, unless the face as found is narrower than that
  // already (a stretch is relative to the ordinary width).
  QFont narrowest = font;
  narrowest.setStretch(kNarrowestStretch);
  return WidestAdvance(narrowest, captions) > WidestAdvance(font, captions) ? font.stretch()
                                                                           : kNarrowestStretch;
}

}  // namespace

bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  return FirstMisfit(font, captions, box, Extent::Whole) < 0;
}

bool ClearOfTheTop(const QFont& font, const QStringList& captions) {
  const QFontMetricsF metrics(font);
  return std::ranges::all_of(captions, [&](const QString& caption) {
    return std::floor(metrics.ascent() + metrics.tightBoundingRect(caption).top() - kPlacementSlack) >= kClearance;
  });
}

QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  // The caption that failed last is tried first: a failing trial then costs one measurement.
  QStringList order = captions;
  const auto fits = [&](const QFont& trial, Extent extent) {
    const qsizetype misfit = FirstMisfit(trial, order, box, extent);
    if (misfit > 0) order.move(misfit, 0);
    return misfit < 0;
  };
  if (fits(font, Extent::Whole)) return font;

  // Stretch narrows only: where the captions are too wide, the widest stretch at which they
  // fit across.
  QFont narrowed = font;
  if (!fits(font, Extent::Across)) {
    const auto fitsAtStretch = [&](int stretch) {
      narrowed.setStretch(stretch);
      return fits(narrowed, Extent::Across);
    };
    narrowed.setStretch(StretchThatFits(font, captions, box, fitsAtStretch));
    if (fits(narrowed, Extent::Whole)) return narrowed;
  }

  // Then the size, for what stretch cannot mend: too wide still, or too tall.
  const int size = font.pixelSize();
  if (size <= 1) return narrowed;
  const auto fitsAtSize = [&](int pixels) {
    narrowed.setPixelSize(pixels);
    return pixels == 1 || fits(narrowed, Extent::Whole);
  };
  // Most misfits are a pixel or two: step down a little before searching the whole range.
  for (int pixels = size - 1; pixels >= std::max(1, size - 3); --pixels) {
    if (fitsAtSize(pixels)) return narrowed;
  }
  narrowed.setPixelSize(LargestFitting(1, std::max(1, size - 4), fitsAtSize));
  return narrowed;
}

}  // namespace quorvel
