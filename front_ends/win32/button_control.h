#pragma once

#include "midend/front_end.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// RESET: a real BUTTON control, child of the form window, the view of the card window's push
// button. Space clicks it as every button does; its other keys (Tab, Return, keypad Enter) go
// to the card window's keyboard, which clicks it on Return and Enter (outside a dialog a button
// ignores them). Every click goes to the card window's button, which runs its handler.
class ButtonControl final : public ButtonView {
 public:
  ButtonControl(HWND parent, ControlSource& button, int id);
  ~ButtonControl();
  ButtonControl(const ButtonControl&) = delete;
  ButtonControl& operator=(const ButtonControl&) = delete;

  void TakeFocus() override;
  void SetKeyboard(KeyboardInput& keyboard) { keyboard_ = &keyboard; }

  ControlSource& Source() const { return button_; }
  HWND Handle() const { return hwnd_; }
  bool Focused() const { return GetFocus() == hwnd_; }

 private:
  static LRESULT CALLBACK KeyFilter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  ControlSource& button_;
  HWND hwnd_ = nullptr;
  WNDPROC buttonProc_ = nullptr;
  KeyboardInput* keyboard_ = nullptr;
};

}  // namespace quorvel::win32
