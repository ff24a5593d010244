#pragma once

#include <QFont>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "midend/design_table.h"
#include "front_ends/qt/caption_fit.h"
#include "front_ends/qt/label_font.h"
#include "front_ends/qt/label_control.h"

namespace quorvel::testing {

// Whether `label` draws at its design size, `pixels`, wherever its face allows it: at that size
// and the face's own width unless some caption the label can show would not fit it there, and
// otherwise narrower or smaller, never larger, with every caption fitting. Which faces are
// installed decides which of the two it is; the test judges the fit, not the face.
inline ::testing::AssertionResult DrawsAtDesignSizeUnlessTooBig(const qt::LabelControl& label, int pixels) {
  const ControlDesign* design = label.Resolved().design;
  const QFont font = label.font();
  QFont atDesignSize = font;
  atDesignSize.setPixelSize(pixels);
  atDesignSize.setStretch(QFont::AnyStretch);
  const QStringList captions = qt::CaptionTexts(*design);
  const CaptionBox box = CaptionBoxOf(*design);
  const std::string drawn = std::to_string(font.pixelSize()) + " px, stretch " + std::to_string(font.stretch());
  if (qt::CaptionsFit(atDesignSize, captions, box)) {
    if (font.pixelSize() == pixels && font.stretch() == QFont::AnyStretch) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "every caption fits at " << pixels << " px, yet it draws at " << drawn;
  }
  if (font.pixelSize() > pixels) return ::testing::AssertionFailure() << "made larger: " << drawn;
  if (font == atDesignSize || !qt::CaptionsFit(font, captions, box)) {
    return ::testing::AssertionFailure() << "too big at " << pixels << " px, and at " << drawn << " still does not fit";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvel::testing
