#pragma once

#include <QFont>
#include <QStringList>

#include "window/captions.h"

namespace quorvel {

// The captions keep kCaptionClearance (captions.h) from each side of their text rectangle
// (inside the sunken edge, where the label has one): for the sides and the bottom the font is
// narrowed, for the top another face is taken.

// Stretch is never narrowed below this (QFont's extra-condensed width); past it, the size falls.
inline constexpr int kNarrowestStretch = QFont::ExtraCondensed;

// Whether each caption, drawn in `font`, stays on one line with its ink inside `box`,
// kCaptionClearance pixels clear of its sides and its bottom. Measured from the font's own
// glyph metrics, not guessed.
bool CaptionsFit(const QFont& font, const QStringList& captions, const CaptionBox& box);

// Whether each caption's ink, drawn in `font` from the top of a line, starts kCaptionClearance
// pixels below that top. Narrowing never mends it (the room above scales with the font), so
// where it fails, another face must be taken.
bool ClearOfTheTop(const QFont& font, const QStringList& captions);

// `font` itself where every caption fits; otherwise the font narrowed until they do, first in
// stretch (a condensed face, or fontconfig's and Qt's synthetic stretch), then in pixel size.
QFont FitCaptions(const QFont& font, const QStringList& captions, const CaptionBox& box);

}  // namespace quorvel
