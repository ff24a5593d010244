#pragma once

#include "card/card_types.h"
#include "card/random_source.h"

namespace quorvel {

inline constexpr int kShuffleIterations = 10000;

// A pool position 1..15 from r, for every 0 <= r < 1.
constexpr int DrawPosition(double r) {
  // In double precision r * 15 stays below 15 for every r < 1; the clamp keeps that true
  // for any source, where single precision would round the largest r up to position 16.
  const int slot = static_cast<int>(r * kPoolSize);
  return (slot < kPoolSize - 1 ? slot : kPoolSize - 1) + 1;
}

// Refills the pools in ascending order, reseeds `random` once, shuffles the pools with
// 10000 rounds of ten draws and five exchanges, and returns the pools' first five rows.
// Leaves the pools shuffled.
CardMatrix DealCard(RandomSource& random, ColumnPools& pools);

}  // namespace quorvel
