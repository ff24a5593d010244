#include "card/line_evaluation.h"
#include "midend/form1.h"

namespace quorvel {

void Form1::OnCellClick(CellIndex index) {
  Label& cell = cells_[index];
  const CellLook& look = cell.BorderStyle() == 0 ? kMarkedLook : kUnmarkedLook;
  cell.SetBackColor(look.back);
  cell.SetBorderStyle(look.border);
  cell.SetForeColor(look.fore);

  // The cells hold the marks; the centre is free and never read.
  MarkGrid marks;
  for (CellIndex i = 1; i <= kCells; ++i) {
    if (i != kCentreCell) marks[i] = cells_[i].BorderStyle();
  }
  const LineEvaluation evaluation = EvaluateLines(marks);
  columnCounts_ = evaluation.counts.columns;
  rowCounts_ = evaluation.counts.rows;

  // Both looks may apply; the bingo look comes last and stays. No verdict leaves the heading.
  if (AnyLineCounts(evaluation.counts, kReachCount)) ShowHeading(kReachHeading);
  if (AnyLineCounts(evaluation.counts, kBingoCount)) ShowHeading(kBingoHeading);
}

void Form1::ShowHeading(const HeadingLook& look) {
  Label1().SetBackColor(look.back);
  Label1().SetCaption(look.caption);
}

}  // namespace quorvel
