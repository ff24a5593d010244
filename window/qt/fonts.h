#pragma once

#include <QFont>

#include "window/design_table.h"

namespace quorvel {

// The font for a design font. A family the system lacks falls back to a stand-in of the
// same kind, never to a symbol font. Each distinct design font is built once.
const QFont& FontFor(const FontDesign& design);

}  // namespace quorvel
