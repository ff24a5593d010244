#pragma once

#include <QFont>
#include <QStringList>

#include "midend/design_table.h"

namespace quorvel::qt {

// Every caption a control can ever show (captions.h), as Qt strings.
QStringList CaptionTexts(const ControlDesign& design);

// The font a control draws in: for a label fitted to its captions, the face and size the card
// window decides (caption_font.h); the credit line, the button and hidden controls keep their
// design font's stand-in (FontFor).
const QFont& ControlFont(const ControlDesign& design);

}  // namespace quorvel::qt
