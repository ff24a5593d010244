#pragma once

#include <QPushButton>

#include "window/front_end.h"
#include "window/push_button.h"

namespace quorvel {

// The push button on Qt. It clicks on Space, as every button does, and on Return or Enter
// while it has the focus, as a focused button does on the desktop.
class PushButtonWidget final : public QPushButton, public ButtonView {
 public:
  PushButtonWidget(QWidget* parent, PushButton& button);
  void TakeFocus() override { setFocus(); }
  PushButton& Model() const { return button_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PushButton& button_;
};

// The widget behind the push button of the Qt front end.
inline PushButtonWidget& WidgetOf(const PushButton& button) { return dynamic_cast<PushButtonWidget&>(*button.View()); }

}  // namespace quorvel
