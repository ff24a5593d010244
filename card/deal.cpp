/*
 * Deals a card by filling five column pools in order, reseeding the source, shuffling each pool
 * within itself and copying the first five positions of each. The caller's pools are working
 * space, refilled on each deal, so nothing carries over.
 */
#include "card/deal.h"

#include <array>
#include <cstddef>
#include <utility>

namespace quorvel {
namespace {

void Fill(ColumnPools& pools) {
  for (int column = 1; column <= kColumns; ++column) {
    const int offset = (column - 1) * kPoolSize;
    for (int position = 1; position <= kPoolSize; ++position) {
      // Column 3 has offset 30 and so holds 31..45.
      pools[column][position] = static_cast<CardNumber>(position + offset);
    }
  }
}

void Shuffle(RandomSource& random, ColumnPools& pools) {
  for (int iteration = 1; iteration <= kShuffleIterations; ++iteration) {
    // All ten draws come before the first exchange; pair k belongs to column k.
    std::array<double, 2 * kColumns> draws;
    random.NextUniforms(draws);
    for (int column = 1; column <= kColumns; ++column) {
      ColumnPool& pool = pools[column];
      const std::size_t a = 2 * static_cast<std::size_t>(column - 1);
      // Column 3 uses draws[4] and draws[5]; equal positions leave the pool unchanged.
      std::swap(pool[DrawPosition(draws[a])], pool[DrawPosition(draws[a + 1])]);
    }
  }
}

CardMatrix Take(const ColumnPools& pools) {
  CardMatrix card;
  for (int row = 1; row <= kRows; ++row) {
    // The centre cell gets a number like the others.
    for (int column = 1; column <= kColumns; ++column) card(column, row) = pools[column][row];
  }
  return card;
}

}  // namespace

CardMatrix DealCard(RandomSource& random, ColumnPools& pools) {
  Fill(pools);
  random.ReseedFromClock();
  Shuffle(random, pools);
  return Take(pools);
}

}  // namespace quorvel
