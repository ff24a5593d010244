#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <optional>
#include <string_view>

#include "midend/captions.h"
#include "midend/fitted_font.h"
#include "midend/font_measure.h"

namespace quorvel::qt {

// Qt's answers to the caption fit (caption_font.h): the families fontconfig has, and a text's
// extents from the font's own glyph metrics.
class QtFontMeasure final : public FontMeasure {
 public:
  std::optional<InstalledFace> Installed(std::string_view name, int weight) const override;
  CaptionExtent Measure(const FaceChoice& face, int pixelSize, std::string_view text) const override;

 private:
  // The fit measures one font many times over: its metrics are made once for each.
  mutable FaceChoice face_;
  mutable int pixelSize_ = 0;
  mutable std::optional<QFontMetricsF> metrics_;
};

// The QFont that draws `face` at `pixelSize`; a face not installed is asked for with its
// family's whole stand-in list, for fontconfig to pick from.
QFont QtFontOf(const FaceChoice& face, int pixelSize);

// The mid-end's fit (caption_font.h) for a QFont of one family, as Qt measures it.
bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box);
bool ClearOfTheTop(const QFont& font, const QStringList& captions);
QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box);

}  // namespace quorvel::qt
