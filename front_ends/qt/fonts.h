#pragma once

#include <QFont>
#include <QStringList>

#include "midend/design_table.h"

namespace quorvel::qt {

// The font for a design font. A family the system lacks falls back to a stand-in of the
// same kind, never to a symbol font. Each distinct design font is built once.
const QFont& FontFor(const FontDesign& design);

// Whether the system has `family` (fontconfig's name, any case).
bool HasFamily(const QString& family);

}  // namespace quorvel::qt
