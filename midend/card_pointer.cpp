/*
 * Follows one left-button press: Press remembers the label that took it, and Release or
 * CancelPress forgets it again.
 */
#include "midend/card_pointer.h"

#include <utility>

#include "midend/hit_test.h"

namespace quorvel {

Label* CardPointer::ClickableLabelAt(PixelPoint point, int dpi) const {
  const ControlDesign* design = ControlAt(point, dpi);
  if (design == nullptr) return nullptr;
  for (Label& label : labels_) {
    // Matched by address, so a label must refer to the very design ControlAt returns, not an equal
    // copy.
    if (&label.Design() == design) return label.Clickable() ? &label : nullptr;
  }
  return nullptr;
}

bool CardPointer::Press(PixelPoint point, int dpi) {
  pressed_ = ClickableLabelAt(point, dpi);
  if (pressed_ == nullptr) return false;
  pressed_->Press();
  return true;
}

void CardPointer::Release(PixelPoint point, int dpi) {
  // Cleared before the label is told, so a second release or a late cancel does nothing.
  Label* pressed = std::exchange(pressed_, nullptr);
  if (pressed != nullptr) pressed->Release(ClickableLabelAt(point, dpi) == pressed);
}

void CardPointer::CancelPress() {
  if (Label* pressed = std::exchange(pressed_, nullptr)) pressed->CancelPress();
}

}  // namespace quorvel
