#include "midend/card_keyboard.h"

#include "midend/focus_moves.h"

namespace quorvel {

bool CardKeyboard::KeyDown(Key key, bool repeat) {
  if (key == Key::Tab || key == Key::BackTab) {
    // Two stops: either way round, Tab goes to the other one.
    GoTo(stop_ == FocusStop::Reset ? FocusStop::Card : FocusStop::Reset);
    return true;
  }
  if (stop_ == FocusStop::Reset) {
    // The toolkit's button clicks on Space itself, as its release; Return and Enter click here,
    // once for a held key, as Space does.
    if (key != Key::Return && key != Key::Enter) return false;
    if (!repeat) reset_.Click();
    return true;
  }
  switch (key) {
    case Key::Space:
      if (!repeat) cells_[position_].Click();
      return true;
    case Key::Return:
    case Key::Enter:
      return true;  // a key meant for a number never deals
    default:
      MoveTo(FocusMove(position_, key));
      return true;
  }
}

void CardKeyboard::FocusArrived(FocusStop stop) { GoTo(stop); }

void CardKeyboard::CellFocusArrived(CellIndex index) {
  if (index < 1 || index > kCells || index == kCentreCell) return;
  MoveTo(index);
  GoTo(FocusStop::Card);
}

void CardKeyboard::GoTo(FocusStop stop) {
  if (stop == stop_) return;
  stop_ = stop;
  cells_[position_].SetFocusMark(stop == FocusStop::Card);
  if (stop == FocusStop::Reset) reset_.TakeFocus();
}

void CardKeyboard::MoveTo(CellIndex index) {
  if (index == position_) return;
  const bool shown = stop_ == FocusStop::Card;
  cells_[position_].SetFocusMark(false);
  position_ = index;
  if (shown) cells_[position_].SetFocusMark(true);
}

}  // namespace quorvel
