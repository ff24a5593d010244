#include "front_ends/win32/button_control.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "midend/display_scale.h"
#include "front_ends/win32/message_trust.h"
#include "front_ends/win32/keys_win32.h"
#include "front_ends/win32/text.h"

namespace quorvel::win32 {
namespace {

constexpr const wchar_t* kSelfProperty = L"Quorvel.PushButton";

}  // namespace

ButtonControl::ButtonControl(HWND parent, ControlSource& button, int id) : button_(button) {
  const std::wstring caption = Widen(button.Resolved(kUsualDpi).caption);
  hwnd_ = CreateWindowExW(0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                          nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("cannot create the RESET button");
  SetPropW(hwnd_, kSelfProperty, this);
  buttonProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonControl::KeyFilter)));
}

ButtonControl::~ButtonControl() {
  if (IsWindow(hwnd_)) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProc_));
    RemovePropW(hwnd_, kSelfProperty);
  }
}

void ButtonControl::TakeFocus() { SetFocus(hwnd_); }

LRESULT CALLBACK ButtonControl::KeyFilter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<ButtonControl*>(GetPropW(hwnd, kSelfProperty));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The card window's keys: Return and keypad Enter click on the press, as a dialog's default
  // button does, and Tab goes to the card. Their characters are swallowed so that nothing beeps.
  if (message == WM_KEYDOWN && self->keyboard_ != nullptr) {
    const std::optional<Key> key = KeyOf(wParam, lParam);
    if (key && *key != Key::Space && self->keyboard_->KeyDown(*key, IsRepeat(lParam))) return 0;
  }
  if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\t')) return 0;
  // A click, or Windows, gave RESET the focus: the card's focus mark goes.
  if (message == WM_SETFOCUS && self->keyboard_ != nullptr) self->keyboard_->FocusArrived(FocusStop::Reset);
  if (message == WM_NCDESTROY) {
    // The window goes with its parent: hand it back to the button's own procedure.
    const WNDPROC buttonProc = self->buttonProc_;
    RemovePropW(hwnd, kSelfProperty);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProc));
    return CallWindowProcW(buttonProc, hwnd, message, wParam, lParam);
  }
  // The dialog manager's own question carries the key's message; another program's may not.
  if (message == WM_GETDLGCODE && lParam != 0 && !SentFromAnotherThread() &&
      (reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN || reinterpret_cast<const MSG*>(lParam)->wParam == VK_TAB)) {
    return DLGC_WANTMESSAGE | CallWindowProcW(self->buttonProc_, hwnd, message, wParam, lParam);
  }
  return CallWindowProcW(self->buttonProc_, hwnd, message, wParam, lParam);
}

}  // namespace quorvel::win32
