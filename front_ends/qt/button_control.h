#pragma once

#include <QPushButton>

#include "midend/display_scale.h"
#include "midend/front_end.h"

namespace quorvel::qt {

// The push button on Qt. It clicks on Space, as every button does; Return and Enter reach the
// card window's keyboard, which clicks it (key_delivery.h).
class ButtonControl final : public QPushButton, public ButtonView {
 public:
  ButtonControl(QWidget* parent, ControlSource& button);
  void TakeFocus() override { setFocus(); }
  ControlSource& Source() const { return button_; }
  // The button as it shows now, in Qt's 96-dpi pixels.
  ResolvedControl Resolved() const { return button_.Resolved(kUsualDpi); }
  // The widget that shows `button`, or null: for tests, which know the controls and not their views.
  static ButtonControl* Of(const ControlSource& button);

 private:
  ControlSource& button_;
};

}  // namespace quorvel::qt
