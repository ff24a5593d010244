#pragma once

#include <QFont>
#include <QStringList>

#include "window/design_table.h"
#include "window/qt/caption_fit.h"

namespace quorvel {

// Every caption a control can ever show: the numbers 1 to 75 for a number cell, the three
// headings for the heading, its design caption for any other.
QStringList CaptionsShownBy(const ControlDesign& design);

// Where a label draws its captions: inside the sunken edge where it has one; a number cell
// gains the edge when it is marked, so its captions must fit inside that.
CaptionBox CaptionBoxOf(const ControlDesign& design);

// The font a control draws in: its design font's stand-in (FontFor), narrowed where some
// caption it can show would not fit its label. The credit line, the button and hidden
// controls keep the stand-in as it is. Each distinct font, box and caption set is decided once.
const QFont& ControlFont(const ControlDesign& design);

}  // namespace quorvel
