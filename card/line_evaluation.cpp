#include "card/line_evaluation.h"

#include "card/line_table.h"

namespace quorvel {
namespace {

// Every line is whole at one count: its cells, and the free centre where it passes through it.
constexpr int LinesWholeAt(int count) {
  int lines = 0;
  for (const Line& line : kLines) lines += (line.cellCount + (line.freeCentre ? 1 : 0)) == count ? 1 : 0;
  return lines;
}
static_assert(LinesWholeAt(kBingoCount) == static_cast<int>(kLines.size()));

// A complete line wins over one a mark short.
LineVerdict VerdictOf(const LineCounts& counts) {
  if (AnyLineCounts(counts, kBingoCount)) return LineVerdict::Bingo;
  if (AnyLineCounts(counts, kReachCount)) return LineVerdict::Reach;
  return LineVerdict::None;
}

}  // namespace

LineEvaluation EvaluateLines(const MarkGrid& marks) {
  LineEvaluation result;
  for (const Line& line : kLines) {
    // Lines through the centre list four cells and start at 1, so column 3 with 11, 12 and 14
    // marked counts 1 + 3 = 4.
    int count = line.freeCentre ? 1 : 0;
    for (int i = 0; i < line.cellCount; ++i) count += marks[line.cells[i]];
    switch (line.kind) {
      case LineKind::Column: result.counts.columns[line.number] = count; break;
      case LineKind::Row: result.counts.rows[line.number] = count; break;
      case LineKind::Diagonal: result.counts.diagonals[line.number] = count; break;
    }
  }
  result.verdict = VerdictOf(result.counts);
  return result;
}

bool AnyLineCounts(const LineCounts& counts, int count) {
  for (int i = 1; i <= kColumns; ++i) {
    if (counts.columns[i] == count) return true;
  }
  for (int i = 1; i <= kRows; ++i) {
    if (counts.rows[i] == count) return true;
  }
  return counts.diagonals[1] == count || counts.diagonals[2] == count;
}

}  // namespace quorvel
