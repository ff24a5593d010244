#pragma once

#include <array>

#include "card/card_types.h"

namespace quorvel {

enum class LineKind { Column, Row, Diagonal };

// One of the twelve lines: the cells it reads, and whether the free centre adds one.
struct Line {
  LineKind kind;
  int number;  // 1..5 for columns and rows, 1..2 for diagonals
  std::array<CellIndex, 5> cells;
  int cellCount;
  bool freeCentre;
};

// The twelve lines, in the order they are counted.
inline constexpr std::array<Line, 12> kLines{{
    {LineKind::Column, 1, {1, 2, 3, 4, 5}, 5, false},
    {LineKind::Column, 2, {6, 7, 8, 9, 10}, 5, false},
    {LineKind::Column, 3, {11, 12, 14, 15}, 4, true},
    {LineKind::Column, 4, {16, 17, 18, 19, 20}, 5, false},
    {LineKind::Column, 5, {21, 22, 23, 24, 25}, 5, false},
    {LineKind::Row, 1, {1, 6, 11, 16, 21}, 5, false},
    {LineKind::Row, 2, {2, 7, 12, 17, 22}, 5, false},
    {LineKind::Row, 3, {3, 8, 18, 23}, 4, true},
    {LineKind::Row, 4, {4, 9, 14, 19, 24}, 5, false},
    {LineKind::Row, 5, {5, 10, 15, 20, 25}, 5, false},
    {LineKind::Diagonal, 1, {1, 7, 19, 25}, 4, true},
    {LineKind::Diagonal, 2, {5, 9, 17, 21}, 4, true},
}};

}  // namespace quorvel
