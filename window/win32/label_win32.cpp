#include "window/win32/label_win32.h"

#include <utility>

#include "window/handler_errors.h"
#include "window/win32/text.h"

namespace quorvel {

void Win32Label::SetCaption(std::string_view caption) {
  std::wstring wide = Widen(caption);
  caption_.assign(caption);
  const bool changed = wide != wideCaption_;
  wideCaption_ = std::move(wide);
  host_.LabelChanged(*this, changed ? LabelChange::Caption : LabelChange::Looks);
}

void Win32Label::SetBackColor(Rgb colour) {
  back_ = colour;
  host_.LabelChanged(*this, LabelChange::Looks);
}

void Win32Label::SetForeColor(Rgb colour) {
  fore_ = colour;
  host_.LabelChanged(*this, LabelChange::Looks);
}

void Win32Label::SetBorderStyle(int style) {
  const int previous = std::exchange(border_, style);
  host_.LabelChanged(*this, previous != style ? LabelChange::Mark : LabelChange::Looks);
}

void Win32Label::SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

void Win32Label::Click() {
  if (Clickable()) InvokeHandler(onClick_);
}

}  // namespace quorvel
