/*
 * Starts a fresh card, on loading and on RESET alike: old marks and line counts are cleared before
 * new numbers are dealt and shown.
 */
#include <string>

#include "card/deal.h"
#include "midend/decimal_text.h"
#include "midend/form1.h"

namespace quorvel {

void Form1::OnLoad() { DealNewCard(); }

void Form1::OnResetClick() { DealNewCard(); }

void Form1::DealNewCard() {
  Label1().SetCaption(kFreshCardHeading.caption);
  Label1().SetBackColor(kFreshCardHeading.back);

  // The centre is unmarked here with the rest, so its own mark has to be set after this loop.
  for (CellIndex i = 1; i <= kCells; ++i) {
    Label& cell = cells_[i];
    cell.SetBackColor(kUnmarkedLook.back);
    cell.SetBorderStyle(kUnmarkedLook.border);
    cell.SetForeColor(kUnmarkedLook.fore);
  }
  // The hidden centre element carries the free centre's mark.
  cells_[kCentreCell].SetBorderStyle(1);

  for (int i = 1; i <= 5; ++i) {
    columnCounts_[i] = 0;
    rowCounts_[i] = 0;
  }

  card_ = DealCard(random_, pools_);

  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // Both lookups take the column first: column 2, row 1 is cell 6.
      cells_[CellAt(column, row)].SetCaption(DecimalText(card_(column, row)));
    }
  }
}

}  // namespace quorvel
