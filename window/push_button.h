#pragma once

#include <functional>

namespace quorvel {

// The push button, as the handlers see it: the standard raised look in the desktop's
// colours; it clicks by the mouse, and by Space, Return or Enter while it has the focus.
class PushButton {
 public:
  virtual ~PushButton() = default;

  // Called on each click; the handler runs under the front end's error handling.
  virtual void SetClickHandler(std::function<void()> handler) = 0;
  virtual void TakeFocus() = 0;
};

}  // namespace quorvel
