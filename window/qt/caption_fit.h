#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>
#include <Qt>

namespace quorvel {

// Where a label draws its captions: the size of its text rectangle, one line from the top,
// centred or from the left.
struct CaptionBox {
  QSize size;
  Qt::Alignment alignment;
};

// Stretch is never narrowed below this (QFont's extra-condensed width); past it, the size falls.
inline constexpr int kNarrowestStretch = QFont::ExtraCondensed;

// Whether each caption, drawn in `font`, stays on one line with its ink inside `box` and a
// clear pixel at either side. Measured from the font's own glyph metrics, not guessed.
bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box);

// `font` itself where every caption fits; otherwise the font narrowed until they do, first in
// stretch (a condensed face, or fontconfig's and Qt's synthetic stretch), then in pixel size.
QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box);

}  // namespace quorvel
