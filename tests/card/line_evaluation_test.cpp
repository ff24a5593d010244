/*
 * Runs EvaluateLines over a table of grids drawn as text and compares all twelve line counts and
 * the verdict with the values written beside each drawing. ParseGrid turns a drawing into a
 * MarkGrid, and the test then sets the centre entry both ways, so each drawing is evaluated twice
 * against the same expectations. The expected counts include the free centre, which is why the
 * empty grid still has 1 in column 3, row 3 and both diagonals.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "card/line_evaluation.h"

namespace quorvel {

// Stays out of the unnamed namespace below so that GoogleTest can find it by argument-dependent
// lookup on LineVerdict; a failed verdict check then prints a word.
void PrintTo(LineVerdict verdict, std::ostream* out) {
  *out << (verdict == LineVerdict::Bingo ? "Bingo" : verdict == LineVerdict::Reach ? "Reach" : "None");
}

namespace {

// A grid as five lines of text, rows top to bottom, columns B..O left to right: "x" marked,
// "." unmarked, "*" the free centre (left unmarked).
using GridText = std::array<std::string_view, kRows>;

MarkGrid ParseGrid(const GridText& text) {
  MarkGrid grid;
  for (int row = 1; row <= kRows; ++row) {
    // EXPECT records a failure and carries on, so the loop below also stops at the row's real
    // length and does not index past a short string.
    EXPECT_EQ(text[row - 1].size(), static_cast<std::size_t>(kColumns)) << "row " << row;
    for (int column = 1; column <= kColumns && column <= static_cast<int>(text[row - 1].size()); ++column) {
      const char c = text[row - 1][column - 1];
      // A '*' passes only at the centre cell, so a drawing whose centre has slipped is reported.
      EXPECT_TRUE(c == 'x' || c == '.' || (c == '*' && CellAt(column, row) == kCentreCell))
          << "row " << row << ", column " << column << ": '" << c << "'";
      grid[CellAt(column, row)] = c == 'x' ? 1 : 0;
    }
  }
  return grid;
}

// These arrays count from 0 while the evaluated counts are read from 1, so columns[2] here is
// column 3.
struct LinesCase {
  std::string name;
  GridText grid;
  std::array<int, kColumns> columns;
  std::array<int, kRows> rows;
  std::array<int, 2> diagonals;
  LineVerdict verdict;
};

using enum LineVerdict;

// Counts are columns B..O, rows top to bottom, diagonals top-left and bottom-left first.
const LinesCase kCases[] = {
    {"Empty",
     {".....", ".....", "..*..", ".....", "....."},
     {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {1, 1}, None},
    {"Cells1To4",
     {"x....", "x....", "x.*..", "x....", "....."},
     {4, 0, 1, 0, 0}, {1, 1, 2, 1, 0}, {2, 1}, Reach},
    {"Cells2To5",
     {".....", "x....", "x.*..", "x....", "x...."},
     {4, 0, 1, 0, 0}, {0, 1, 2, 1, 1}, {1, 2}, Reach},
    {"Cells1To5",
     {"x....", "x....", "x.*..", "x....", "x...."},
     {5, 0, 1, 0, 0}, {1, 1, 2, 1, 1}, {2, 2}, Bingo},
    {"ColumnNThreeMarks",
     {"..x..", "..x..", "..*..", "..x..", "....."},
     {0, 0, 4, 0, 0}, {1, 1, 1, 1, 0}, {1, 1}, Reach},
    {"RowThreeThreeMarks",
     {".....", ".....", "xx*x.", ".....", "....."},
     {1, 1, 1, 1, 0}, {0, 0, 4, 0, 0}, {1, 1}, Reach},
    {"DiagonalOneThreeMarks",
     {"x....", ".x...", "..*..", "...x.", "....."},
     {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, {4, 1}, Reach},
    {"DiagonalTwoFourMarks",
     {"....x", "...x.", "..*..", ".x...", "x...."},
     {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 5}, Bingo},
    {"ColumnNFourMarks",
     {"..x..", "..x..", "..*..", "..x..", "..x.."},
     {0, 0, 5, 0, 0}, {1, 1, 1, 1, 1}, {1, 1}, Bingo},
    {"Cells1To9BingoOutranksReach",
     {"xx...", "xx...", "xx*..", "xx...", "x...."},
     {5, 4, 1, 0, 0}, {2, 2, 3, 2, 1}, {3, 3}, Bingo},
    {"TwoColumnsAtFour",
     {".x.x.", ".x.x.", ".x*x.", ".x.x.", "....."},
     {0, 4, 1, 4, 0}, {2, 2, 3, 2, 0}, {3, 3}, Reach},
    {"SixMarksNoLineAboveThree",
     {"xx...", "xx...", "xx*..", ".....", "....."},
     {3, 3, 1, 0, 0}, {2, 2, 3, 0, 0}, {3, 1}, None},
    {"RightColumnReach",
     {"....x", "....x", "..*.x", "....x", "....."},
     {0, 0, 1, 0, 4}, {1, 1, 2, 1, 0}, {1, 2}, Reach},
    {"BottomRowBingo",
     {".....", ".....", "..*..", ".....", "xxxxx"},
     {1, 1, 2, 1, 1}, {0, 0, 1, 0, 5}, {2, 2}, Bingo},
    {"AllMarked",
     {"xxxxx", "xxxxx", "xx*xx", "xxxxx", "xxxxx"},
     {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, {5, 5}, Bingo},
};

// Entry 13 is never read: each grid gives the same result with it unmarked and marked.
TEST(EvaluateLines, CountsEveryLineAndJudgesThem) {
  for (const LinesCase& c : kCases) {
    for (const Mark centre : {0, 1}) {
      // The checks below do not stop at a failure, so the trace tells which grid and which centre
      // state each message belongs to.
      SCOPED_TRACE(c.name + (centre ? ", entry 13 marked" : ", entry 13 unmarked"));
      MarkGrid marks = ParseGrid(c.grid);
      marks[kCentreCell] = centre;
      const LineEvaluation result = EvaluateLines(marks);
      for (int i = 1; i <= kColumns; ++i) EXPECT_EQ(result.counts.columns[i], c.columns[i - 1]) << "column " << i;
      for (int i = 1; i <= kRows; ++i) EXPECT_EQ(result.counts.rows[i], c.rows[i - 1]) << "row " << i;
      for (int i = 1; i <= 2; ++i) EXPECT_EQ(result.counts.diagonals[i], c.diagonals[i - 1]) << "diagonal " << i;
      // With lines at both 5 and 4, as in Cells1To9BingoOutranksReach, the verdict must be Bingo.
      EXPECT_EQ(result.verdict, c.verdict);
    }
  }
}

}  // namespace
}  // namespace quorvel
