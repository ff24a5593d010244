#pragma once

#include <QPushButton>

#include "window/front_end.h"
#include "window/push_button.h"

namespace quorvel {

// The push button on Qt. It clicks on Space, as every button does; Return and Enter reach the
// card window's keyboard, which clicks it (key_delivery.h).
class PushButtonWidget final : public QPushButton, public ButtonView {
 public:
  PushButtonWidget(QWidget* parent, PushButton& button);
  void TakeFocus() override { setFocus(); }
  PushButton& Model() const { return button_; }

 private:
  PushButton& button_;
};

// The widget behind the push button of the Qt front end.
inline PushButtonWidget& WidgetOf(const PushButton& button) { return dynamic_cast<PushButtonWidget&>(*button.View()); }

}  // namespace quorvel
