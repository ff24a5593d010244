// The form window as screen readers see it (accessible_form.h serves it over MSAA).
#include <algorithm>
#include <string>

#include "window/win32/form_window_win32.h"
#include "window/win32/text.h"

namespace quorvel {

// Screen readers: the shown labels back to front (heading, stripes, cells, free square, credit
// line), then RESET. Element 13 is hidden, so it is no child.

long Win32FormWindow::ChildIdOf(const Win32Label& label) const {
  long id = 0;
  for (const auto& each : labels_) {
    if (!each->Shown()) continue;
    ++id;
    if (each.get() == &label) return id;
  }
  return 0;
}

long Win32FormWindow::ItemCount() const {
  const auto shown = std::count_if(labels_.begin(), labels_.end(), [](const auto& l) { return l->Shown(); });
  return static_cast<long>(shown) + (button_ ? 1 : 0);
}

AccessibleItem Win32FormWindow::Item(long child) const {
  long id = 0;
  for (const auto& label : labels_) {
    if (!label->Shown() || ++id != child) continue;
    AccessibleItem item{ROLE_SYSTEM_STATICTEXT, label->WideCaption(), STATE_SYSTEM_READONLY, nullptr,
                        PixelRect(label->Design().rect)};
    if (label->Design().index != 0) {
      // "B 7": the cell's column letter and its number.
      constexpr wchar_t kLetters[] = L"BINGO";
      item.role = ROLE_SYSTEM_CHECKBUTTON;
      item.name = std::wstring(1, kLetters[(label->Design().index - 1) / 5]) + L" " + label->WideCaption();
      const bool marked = label->BorderStyle() == 1;
      item.state = marked ? STATE_SYSTEM_CHECKED : 0;
      item.action = marked ? L"Uncheck" : L"Check";
    }
    return item;
  }
  const bool focused = button_->Focused();
  return {ROLE_SYSTEM_PUSHBUTTON, Widen(buttonDesign_.caption),
          STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0), L"Press", PixelRect(buttonDesign_.rect)};
}

long Win32FormWindow::ItemAt(POINT client) const {
  if (button_) {
    const RECT r = PixelRect(buttonDesign_.rect);
    if (PtInRect(&r, client)) return ItemCount();
  }
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    if (!(*it)->Shown()) continue;
    const RECT r = PixelRect((*it)->Design().rect);
    if (PtInRect(&r, client)) return ChildIdOf(**it);
  }
  return CHILDID_SELF;
}

long Win32FormWindow::FocusedItem() const { return button_ && button_->Focused() ? ItemCount() : 0; }

void Win32FormWindow::DoDefaultAction(long child) {
  if (button_ && child == ItemCount()) {
    button_->Click();
    return;
  }
  long id = 0;
  for (const auto& label : labels_) {
    if (label->Shown() && ++id == child) {
      label->Click();
      return;
    }
  }
}

}  // namespace quorvel
