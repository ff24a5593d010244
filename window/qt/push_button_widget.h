#pragma once

#include <QPushButton>
#include <functional>

#include "window/push_button.h"

namespace quorvel {

// The PushButton on Qt. It clicks on Space, as every button does, and on Return or Enter
// while it has the focus, as a focused button does on the desktop.
class PushButtonWidget final : public QPushButton, public PushButton {
 public:
  explicit PushButtonWidget(QWidget* parent);
  void SetClickHandler(std::function<void()> handler) override;
  void TakeFocus() override { setFocus(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The widget behind the PushButton of the Qt front end.
inline PushButtonWidget& WidgetOf(PushButton& button) {
  return dynamic_cast<PushButtonWidget&>(button);
}

}  // namespace quorvel
