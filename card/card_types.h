#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

// A number on the card, 1..75.
using CardNumber = std::int16_t;

// Index of a number cell, 1..25, column-major: (column - 1) * 5 + row.
using CellIndex = int;

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kCells = kColumns * kRows;
inline constexpr int kPoolSize = 15;
inline constexpr CellIndex kCentreCell = 13;

// The cell at column 1..5 (B, I, N, G, O) and row 1..5 (top to bottom).
constexpr CellIndex CellAt(int column, int row) { return ((column - 1) * kRows) + row; }

// Fifteen numbers at positions 1..15.
class ColumnPool {
 public:
  CardNumber& operator[](int position) { return entries_[position - 1]; }
  CardNumber operator[](int position) const { return entries_[position - 1]; }

 private:
  std::array<CardNumber, kPoolSize> entries_{};
};

// The pools of columns 1..5 (B, I, N, G, O).
class ColumnPools {
 public:
  ColumnPool& operator[](int column) { return pools_[column - 1]; }
  const ColumnPool& operator[](int column) const { return pools_[column - 1]; }

 private:
  std::array<ColumnPool, kColumns> pools_{};
};

// The dealt numbers, addressed (column 1..5, row 1..5).
class CardMatrix {
 public:
  CardNumber& operator()(int column, int row) { return entries_[CellAt(column, row) - 1]; }
  CardNumber operator()(int column, int row) const { return entries_[CellAt(column, row) - 1]; }
  friend bool operator==(const CardMatrix&, const CardMatrix&) = default;

 private:
  std::array<CardNumber, kCells> entries_{};
};

}  // namespace quorvel
