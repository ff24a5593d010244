#pragma once

#include <QPushButton>
#include <functional>

namespace quorvel {

// A push button that clicks on Space, as every button does, and on Return or Enter while
// it has the focus, as a focused button does on the desktop.
class PushButton final : public QPushButton {
 public:
  explicit PushButton(QWidget* parent);
  void SetClickHandler(std::function<void()> handler);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorvel
