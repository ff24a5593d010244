#pragma once
// Pools and cards as plain values, for building expectations and printing failures.

#include <array>
#include <ostream>

#include "card/card_types.h"

namespace quorvel {

// Shows a card row by row in failure messages.
inline void PrintTo(const CardMatrix& card, std::ostream* out) {
  for (int row = 1; row <= kRows; ++row) {
    *out << (row == 1 ? "{" : " ");
    for (int column = 1; column <= kColumns; ++column) *out << ' ' << card(column, row);
    *out << (row == kRows ? " }" : " /");
  }
}

// A pool's fifteen entries, position 1 first; one array per column.
using PoolContents = std::array<std::array<int, kPoolSize>, kColumns>;

// What the pools hold now.
inline PoolContents ContentsOf(const ColumnPools& pools) {
  PoolContents contents{};
  for (int column = 1; column <= kColumns; ++column) {
    for (int position = 1; position <= kPoolSize; ++position) {
      contents[column - 1][position - 1] = pools[column][position];
    }
  }
  return contents;
}

// The pools in ascending order: column c holds (c - 1) * 15 + 1 .. c * 15.
inline PoolContents FilledContents() {
  PoolContents contents{};
  for (int column = 1; column <= kColumns; ++column) {
    for (int position = 1; position <= kPoolSize; ++position) {
      contents[column - 1][position - 1] = (column - 1) * kPoolSize + position;
    }
  }
  return contents;
}

// The card the pools give: each column's first five positions, top to bottom.
inline CardMatrix CardFrom(const PoolContents& contents) {
  CardMatrix card;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      card(column, row) = static_cast<CardNumber>(contents[column - 1][row - 1]);
    }
  }
  return card;
}

}  // namespace quorvel
