#include "window/qt/caption_fit.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quorvel {
namespace {

constexpr qreal kClearance = 1;  // pixels of background kept at either side of the ink
// Glyphs may land on the nearest whole pixel when drawn: allow half a pixel either way.
constexpr qreal kPlacementSlack = 0.5;

// The largest value in [low, high] that `fits`, given that `fits(low)` holds and fitting
// never resumes once lost as the value grows.
int LargestFitting(int low, int high, const std::function<bool(int)>& fits) {
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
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
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
    return true;
  }
  return false;
}

qreal WidestAdvance(const QFont& font, const QStringList& captions) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& caption : captions) widest = std::max(widest, metrics.horizontalAdvance(caption));
  return widest;
}

}  // namespace

bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  const QFontMetricsF metrics(font);
  const qreal width = box.size.width();
  const qreal baseline = metrics.ascent();
  for (const QString& caption : captions) {
    // A line wider than the box wraps where it may break (at a space); one that cannot
    // break overhangs both sides evenly, which the ink test below judges.
    const qreal advance = metrics.horizontalAdvance(caption);
    if (advance > width && CanBreak(caption)) return false;
    // The ink from the pen's origin, as drawText lays the line out: centred on its advance.
    const QRectF ink = metrics.tightBoundingRect(caption);
    const qreal origin = box.alignment & Qt::AlignHCenter ? (width - advance) / 2 : 0;
    if (std::floor(origin + ink.left() - kPlacementSlack) < kClearance) return false;
    if (std::ceil(origin + ink.right() + kPlacementSlack) > width - kClearance) return false;
    // Glyph boxes round outwards, so ink that ends on the last row measures up to a pixel more.
    if (std::floor(baseline + ink.bottom()) > box.size.height()) return false;
  }
  return true;
}

QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  if (CaptionsFit(font, captions, box)) return font;

  QFont narrowed = font;
  const auto fitsAtStretch = [&](int stretch) {
    narrowed.setStretch(stretch);
    return CaptionsFit(narrowed, captions, box);
  };
  // Qt picks the family's face nearest the stretch asked for (a condensed one where there is
  // one) and stretches its outlines for the rest.
  if (fitsAtStretch(kNarrowestStretch)) {
    narrowed.setStretch(LargestFitting(kNarrowestStretch, QFont::Unstretched - 1, fitsAtStretch));
    return narrowed;
  }

  // Still too wide: smaller sizes at the narrowest stretch, unless the face as found is
  // narrower than that already (a stretch is relative to the ordinary width).
  narrowed.setStretch(kNarrowestStretch);
  if (WidestAdvance(narrowed, captions) > WidestAdvance(font, captions)) narrowed.setStretch(font.stretch());
  const int size = font.pixelSize();
  if (size <= 1) return narrowed;
  const auto fitsAtSize = [&](int pixels) {
    narrowed.setPixelSize(pixels);
    return pixels == 1 || CaptionsFit(narrowed, captions, box);
  };
  narrowed.setPixelSize(LargestFitting(1, size - 1, fitsAtSize));
  return narrowed;
}

}  // namespace quorvel
