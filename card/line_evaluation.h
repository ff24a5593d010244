#pragma once

#include <array>

#include "card/card_types.h"

namespace quorvel {

// A cell's mark: 1 marked, 0 unmarked (a cell's border style).
using Mark = int;

// The marks of cells 1..25; entry 13, the free centre, is never read.
class MarkGrid {
 public:
  Mark& operator[](CellIndex cell) { return marks_[cell - 1]; }
  Mark operator[](CellIndex cell) const { return marks_[cell - 1]; }

 private:
  std::array<Mark, kCells> marks_{};
};

// Five or two counts at indexes 1..N, each 0..5.
template <int N>
class Counts {
 public:
  int& operator[](int index) { return counts_[index - 1]; }
  int operator[](int index) const { return counts_[index - 1]; }
  friend bool operator==(const Counts&, const Counts&) = default;

 private:
  std::array<int, N> counts_{};
};

using ColumnCounts = Counts<kColumns>;  // columns B, I, N, G, O
using RowCounts = Counts<kRows>;        // rows top to bottom
using DiagonalCounts = Counts<2>;       // 1 top-left to bottom-right, 2 bottom-left to top-right

struct LineCounts {
  ColumnCounts columns;
  RowCounts rows;
  DiagonalCounts diagonals;
};

enum class LineVerdict { None, Reach, Bingo };

// What a line counts when whole, a bingo, and one mark short of that, a reach.
inline constexpr int kBingoCount = 5;
inline constexpr int kReachCount = kBingoCount - 1;

struct LineEvaluation {
  LineCounts counts;
  LineVerdict verdict = LineVerdict::None;
};

// Counts the marks on the twelve lines, the free centre counting as marked, and judges them:
// Bingo if a line counts kBingoCount, else Reach if one counts kReachCount, else None. Pure.
LineEvaluation EvaluateLines(const MarkGrid& marks);

// Whether any of the twelve counts equals `count`.
bool AnyLineCounts(const LineCounts& counts, int count);

}  // namespace quorvel
