#pragma once

#include <QPushButton>

#include "window/display_scale.h"
#include "window/front_end.h"

namespace quorvel {

// The push button on Qt. It clicks on Space, as every button does; Return and Enter reach the
// card window's keyboard, which clicks it (key_delivery.h).
class PushButtonWidget final : public QPushButton, public ButtonView {
 public:
  PushButtonWidget(QWidget* parent, ControlSource& button);
  void TakeFocus() override { setFocus(); }
  ControlSource& Source() const { return button_; }
  // The button as it shows now, in Qt's 96-dpi pixels.
  ResolvedControl Resolved() const { return button_.Resolved(kUsualDpi); }
  // The widget that shows `button`, or null: for tests, which know the controls and not their views.
  static PushButtonWidget* Of(const ControlSource& button);

 private:
  ControlSource& button_;
};

}  // namespace quorvel
