#include "midend/focus_moves.h"

namespace quorvel {
namespace {

int ColumnOf(CellIndex index) { return ((index - 1) / kRows) + 1; }
int RowOf(CellIndex index) { return ((index - 1) % kRows) + 1; }

// One step of (dc, dr) and, where that lands on the centre, one more: the centre is never a
// stop, and it always has a number beyond it.
CellIndex Step(CellIndex from, int dc, int dr) {
  int column = ColumnOf(from) + dc;
  int row = RowOf(from) + dr;
  if (CellAt(column, row) == kCentreCell) {
    column += dc;
    row += dr;
  }
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return from;
  return CellAt(column, row);
}

}  // namespace

CellIndex FocusMove(CellIndex from, Key key) {
  switch (key) {
    case Key::Left: return Step(from, -1, 0);
    case Key::Right: return Step(from, 1, 0);
    case Key::Up: return Step(from, 0, -1);
    case Key::Down: return Step(from, 0, 1);
    case Key::Home: return CellAt(1, RowOf(from));
    case Key::End: return CellAt(kColumns, RowOf(from));
    default: return from;
  }
}

}  // namespace quorvel
