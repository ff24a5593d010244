#pragma once

#include "card/card_types.h"
#include "card/random_source.h"

namespace quorvel {

inline constexpr int kShuffleIterations = 10000;

// A pool position 1..15 from r, for every 0 <= r < 1.
int DrawPosition(double r);

// Refills the pools in ascending order, reseeds `random` once, shuffles the pools with
// 10000 rounds of ten draws and five exchanges, and returns the pools' first five rows.
// Leaves the pools shuffled.
CardMatrix DealCard(RandomSource& random, ColumnPools& pools);

}  // namespace quorvel
