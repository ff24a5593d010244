#include "window/qt/label_font.h"

#include <deque>
#include <utility>

#include "window/caption_font.h"
#include "window/captions.h"
#include "window/qt/caption_fit.h"
#include "window/qt/fonts.h"
#include "window/qt/qt_values.h"

namespace quorvel {

QStringList CaptionTexts(const ControlDesign& design) {
  QStringList texts;
  for (const std::string& caption : CaptionsShownBy(design)) texts << ToQString(caption);
  return texts;
}

const QFont& ControlFont(const ControlDesign& design) {
  if (!FitsItsCaptions(design)) return FontFor(design.font);
  // The card window decides the face and the size (caption_font.h); Qt only answers.
  static const QtFontMeasure measure;
  static CaptionFonts decisions(measure);
  static std::deque<std::pair<FittedFont, QFont>> fonts;  // stable references
  const FittedFont& fitted = decisions.For(design);
  for (const auto& [known, font] : fonts) {
    if (known == fitted) return font;
  }
  return fonts.emplace_back(fitted, QtFontOf(fitted.face, fitted.pixelSize)).second;
}

}  // namespace quorvel
