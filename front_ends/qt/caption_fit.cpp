/*
 * Joins Qt fonts to the mid-end's caption fit. A QFont is reduced to a face and pixel size,
 * QtFontMeasure answers the fit's questions about that face, and the fitted stretch and size are
 * put back on a QFont.
 */
#include "front_ends/qt/caption_fit.h"

#include <QFontMetricsF>
#include <QRectF>
#include <string>
#include <vector>

#include "midend/caption_font.h"
#include "midend/font_stand_ins.h"
#include "front_ends/qt/fonts.h"
#include "front_ends/qt/qt_values.h"

namespace quorvel::qt {
namespace {

FaceChoice FaceOf(const QFont& font) {
  const QStringList families = font.families();
  // AnyStretch is 0, not a percentage, so it becomes 100, the normal width, before the fit works
  // with it.
  const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
  return {families.isEmpty() ? font.family().toStdString() : families.front().toStdString(), font.weight(), stretch};
}

std::vector<std::string> Texts(const QStringList& captions) {
  std::vector<std::string> texts;
  for (const QString& caption : captions) texts.push_back(caption.toStdString());
  return texts;
}

}  // namespace

QFont QtFontOf(const FaceChoice& face, int pixelSize) {
  QFont font;
  QStringList families{ToQString(face.name)};
  if (!face.installed) {
    if (const StandIns* standIns = StandInsFor(face.name)) {
      families.clear();
      for (const StandInFace& standIn : standIns->faces) families << ToQString(standIn.name);
    }
  }
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(face.weight));
  // The face's own width is Qt's "any stretch": Qt then takes the face as it is.
  if (face.stretch != 100) font.setStretch(face.stretch);
  return font;
}

std::optional<InstalledFace> QtFontMeasure::Installed(std::string_view name, int weight) const {
  if (!HasFamily(ToQString(name))) return std::nullopt;
  return InstalledFace{std::string(name), weight};  // fontconfig emboldens a face with no heavier weight
}

CaptionExtent QtFontMeasure::Measure(const FaceChoice& face, int pixelSize, std::string_view text) const {
  // Only the last font is held: a change of face or size rebuilds the metrics.
  if (!metrics_ || !(face_ == face) || pixelSize_ != pixelSize) {
    metrics_.emplace(QtFontOf(face, pixelSize));
    face_ = face;
    pixelSize_ = pixelSize;
  }
  const QFontMetricsF& metrics = metrics_.value();
  const QString caption = ToQString(text);
  // The ink from the pen's origin, as drawText lays the line out, and down from the line's top.
  const QRectF ink = metrics.tightBoundingRect(caption);
  const qreal ascent = metrics.ascent();
  // Qt measures ink from the baseline, with up negative; adding the ascent counts it from the
  // line's top. With ascent 12, ink from -9 to 2 gives bottom 14 and top 3.
  return {metrics.horizontalAdvance(caption), ink.left(), ink.right(), ascent + ink.bottom(), ascent + ink.top()};
}

// The font must be sized in pixels: one sized in points reports a pixelSize of -1.
bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  return CaptionsFit(QtFontMeasure(), FaceOf(font), font.pixelSize(), Texts(captions), box);
}

bool ClearOfTheTop(const QFont& font, const QStringList& captions) {
  return ClearOfTheTop(QtFontMeasure(), FaceOf(font), font.pixelSize(), Texts(captions));
}

// The result starts as a copy, so family, weight and other attributes stay; only stretch and size
// come from the fit.
QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box) {
  const FittedFont fitted = FitCaptions(QtFontMeasure(), FaceOf(font), font.pixelSize(), Texts(captions), box);
  QFont result = font;
  if (fitted.face.stretch != 100) result.setStretch(fitted.face.stretch);
  result.setPixelSize(fitted.pixelSize);
  return result;
}

}  // namespace quorvel::qt
