/*
 * Changes a label's state and turns presses into clicks. Each setter stores the new value before
 * telling the view, so a view that reads the label back sees it; without a view the value is just
 * stored.
 */
#include "midend/label.h"

#include <utility>

namespace quorvel {

// Only a change is repainted and told: setting a property to the value it holds changes nothing.
void Label::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_.assign(caption);
  Tell({.looks = true, .name = true});
}

void Label::SetBackColor(Rgb colour) {
  if (std::exchange(back_, colour) != colour) Tell({.looks = true});
}

void Label::SetForeColor(Rgb colour) {
  if (std::exchange(fore_, colour) != colour) Tell({.looks = true});
}

void Label::SetBorderStyle(int style) {
  if (std::exchange(border_, style) != style) Tell({.looks = true, .mark = true});
}

void Label::SetFocusMark(bool shown) {
  if (std::exchange(focusMark_, shown) != shown) Tell({.looks = true, .focus = true});
}

void Label::Release(bool inside) {
  // The exchange stands left of && so that a release outside ends the press too.
  const bool click = std::exchange(pressed_, false) && inside;
  if (click) Click();
}

void Label::Click() {
  if (Clickable()) onClick_();
}

void Label::Tell(LabelChanges changes) {
  if (view_ != nullptr) view_->Changed(changes);
}

}  // namespace quorvel
