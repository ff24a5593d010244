#include "window/win32/push_button_win32.h"

#include <stdexcept>
#include <string>

#include "window/win32/message_trust.h"
#include "window/win32/text.h"

namespace quorvel {
namespace {

constexpr const wchar_t* kSelfProperty = L"Quorvel.PushButton";

}  // namespace

Win32PushButton::Win32PushButton(HWND parent, PushButton& button, int id) : button_(button) {
  const std::wstring caption = Widen(button.Design().caption);
  hwnd_ = CreateWindowExW(0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                          nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the RESET button");
  // Set before the procedure is swapped, because KeyFilter without this property falls back to
  // DefWindowProcW and the button would lose its own behaviour.
  SetPropW(hwnd_, kSelfProperty, this);
  buttonProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32PushButton::KeyFilter)));
  button_.AttachView(*this);
}

Win32PushButton::~Win32PushButton() {
  // False once the parent has destroyed the child; WM_NCDESTROY has by then restored the procedure
  // and removed the property.
  if (IsWindow(hwnd_)) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProc_));
    RemovePropW(hwnd_, kSelfProperty);
  }
}

void Win32PushButton::TakeFocus() { SetFocus(hwnd_); }

LRESULT CALLBACK Win32PushButton::KeyFilter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<Win32PushButton*>(GetPropW(hwnd, kSelfProperty));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // Return and keypad Enter (both VK_RETURN) click on the press, as a dialog's default button
  // does; their character is swallowed so that nothing beeps.
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    self->button_.Click();
    return 0;
  }
  if (message == WM_CHAR && wParam == L'\r') return 0;
  if (message == WM_NCDESTROY) {
    // The window goes with its parent: hand it back to the button's own procedure.
    const WNDPROC buttonProc = self->buttonProc_;
    RemovePropW(hwnd, kSelfProperty);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProc));
    return CallWindowProcW(buttonProc, hwnd, message, wParam, lParam);
  }
  // The dialog manager's own question carries the key's message; another program's may not.
  if (message == WM_GETDLGCODE && lParam != 0 && !SentFromAnotherThread() &&
      reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN) {
    return DLGC_WANTMESSAGE | CallWindowProcW(self->buttonProc_, hwnd, message, wParam, lParam);
  }
  return CallWindowProcW(self->buttonProc_, hwnd, message, wParam, lParam);
}

}  // namespace quorvel
