#pragma once

#include <functional>

#include "window/push_button.h"
#include "window/win32/windows_api.h"

namespace quorvel {

// RESET: a real BUTTON control, child of the form window. Space clicks it as every button
// does; Return and keypad Enter click it too while it has the focus (outside a dialog a
// button ignores them).
class Win32PushButton final : public PushButton {
 public:
  Win32PushButton(HWND parent, const wchar_t* caption, int id);
  ~Win32PushButton() override;
  Win32PushButton(const Win32PushButton&) = delete;
  Win32PushButton& operator=(const Win32PushButton&) = delete;

  void SetClickHandler(std::function<void()> handler) override;
  void TakeFocus() override;

  HWND Handle() const { return hwnd_; }
  bool Focused() const { return GetFocus() == hwnd_; }
  void Click();  // runs the click handler under the error handling

 private:
  static LRESULT CALLBACK KeyFilter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  WNDPROC buttonProc_ = nullptr;
  std::function<void()> onClick_;
};

}  // namespace quorvel
