#pragma once

#include "card/card_types.h"
#include "midend/keys.h"

namespace quorvel {

// Where the card's focus goes from the number at `from` on an arrow, Home or End: along the
// row or the column, over the hidden centre, staying put at the card's edge. Any other key
// leaves it at `from`.
CellIndex FocusMove(CellIndex from, Key key);

}  // namespace quorvel
