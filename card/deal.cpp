#include "card/deal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvel {
namespace {

void Fill(ColumnPools& pools) {
  for (int column = 1; column <= kColumns; ++column) {
    const int offset = (column - 1) * kPoolSize;
    for (int position = 1; position <= kPoolSize; ++position) {
      pools[column][position] = static_cast<CardNumber>(position + offset);
    }
  }
}

void Shuffle(RandomSource& random, ColumnPools& pools) {
  for (int iteration = 1; iteration <= kShuffleIterations; ++iteration) {
    // All ten draws come before the first exchange; pair k belongs to column k.
    std::array<int, 2 * kColumns> draws{};
    for (int& draw : draws) draw = DrawPosition(random.NextUniform());
    for (int column = 1; column <= kColumns; ++column) {
      ColumnPool& pool = pools[column];
      std::swap(pool[draws[2 * (column - 1)]], pool[draws[2 * (column - 1) + 1]]);
    }
  }
}

CardMatrix Take(const ColumnPools& pools) {
  CardMatrix card;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) card(column, row) = pools[column][row];
  }
  return card;
}

}  // namespace

int DrawPosition(double r) {
  // In double precision r * 15 stays below 15 for every r < 1; the clamp keeps that true
  // for any source, where single precision would round the largest r up to position 16.
  return std::min(static_cast<int>(r * kPoolSize), kPoolSize - 1) + 1;
}

CardMatrix DealCard(RandomSource& random, ColumnPools& pools) {
  Fill(pools);
  random.ReseedFromClock();
  Shuffle(random, pools);
  return Take(pools);
}

}  // namespace quorvel
