/*
 * Picks a control's font and gives out references that last as long as the program. A design not
 * fitted to its captions goes straight to FontFor; a fitted one is looked up by its decided face
 * and size.
 */
#include "front_ends/qt/label_font.h"

#include <deque>
#include <utility>

#include "midend/caption_font.h"
#include "midend/captions.h"
#include "front_ends/qt/caption_fit.h"
#include "front_ends/qt/fonts.h"
#include "front_ends/qt/qt_values.h"

namespace quorvel::qt {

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
  // Designs with an equal fit share one QFont; a deque's emplace_back leaves earlier elements in
  // place, so references already given out stay valid.
  for (const auto& [known, font] : fonts) {
    if (known == fitted) return font;
  }
  return fonts.emplace_back(fitted, QtFontOf(fitted.face, fitted.pixelSize)).second;
}

}  // namespace quorvel::qt
