#pragma once

#include <QFont>
#include <QStringList>

#include "window/design_table.h"

namespace quorvel {

// Every caption a control can ever show (captions.h), as Qt strings.
QStringList CaptionTexts(const ControlDesign& design);

// The font a control draws in: its design font's stand-in (FontFor), narrowed where some
// caption it can show would not fit its label (captions.h). The credit line, the button and
// hidden controls keep the stand-in as it is. Each distinct font, box and caption set is decided once.
const QFont& ControlFont(const ControlDesign& design);

}  // namespace quorvel
