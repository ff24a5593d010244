#pragma once

#include <string>

#include "midend/resolved_control.h"

namespace quorvel::qt {

// The label's name padded with spaces to the widest name it can ever have (a cell's "B 15",
// the heading's "BINGO CARD"): Orca's flat review of a Qt window keeps the offsets of each text
// from when it last looked, so a text of fixed length reads right after a deal or a new
// heading. Only the AT-SPI text interface needs it; names stay unpadded everywhere.
std::string FlatReviewText(const ResolvedControl& label);

}  // namespace quorvel::qt
