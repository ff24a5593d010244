#pragma once

#include <functional>

#include "card/card_types.h"
#include "midend/front_end.h"
#include "midend/keys.h"
#include "midend/label_group.h"
#include "midend/push_button.h"

namespace quorvel {

// The window's keyboard: two focus stops, RESET and the card. On RESET, Return and Enter deal
// (Space is the button's own); on the card the arrows, Home and End move the focus among the 24
// numbers and Space clicks the focused one. A held key acts once: repeats click nothing. The
// card keeps its position across stops and deals; its number shows the focus mark.
class CardKeyboard final : public KeyboardInput {
 public:
  // The focus starts on RESET, the card's position on cell 1. Both must outlive it.
  CardKeyboard(LabelGroup& cells, PushButton& reset) : cells_(cells), reset_(reset) {}

  bool KeyDown(Key key, bool repeat) override;
  void FocusArrived(FocusStop stop) override;
  void CellFocusArrived(CellIndex index) override;
  CellIndex Position() const override { return position_; }

  FocusStop Stop() const { return stop_; }
  // Whether the number at `index` holds the keyboard focus now.
  bool Focused(CellIndex index) const { return stop_ == FocusStop::Card && index == position_; }

 private:
  void GoTo(FocusStop stop);
  void MoveTo(CellIndex index);

  LabelGroup& cells_;
  PushButton& reset_;
  FocusStop stop_ = FocusStop::Reset;
  CellIndex position_ = 1;
};

}  // namespace quorvel
