// The form window as screen readers see it (accessible_form.h serves it over MSAA).
#include <string>

#include "midend/hit_test.h"
#include "midend/reader_items.h"
#include "front_ends/win32/form_view.h"
#include "front_ends/win32/pixel_rects.h"
#include "front_ends/win32/text.h"

namespace quorvel::win32 {

// Screen readers: the shown controls in reading order (reader_items.h), as children 1 to 33,
// then the news child (news_announcer.h), last so that it shifts no other. Element 13 is
// hidden, so it is no child.

namespace {

long MsaaRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::StaticText: break;
  }
  return ROLE_SYSTEM_STATICTEXT;
}

// What MSAA shows of `item`, at `rect`, its place in the window's pixels at its dpi.
AccessibleItem MsaaItem(const ReaderItem& item, RECT rect, long extraState) {
  long state = extraState | (item.focusable ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_READONLY);
  if (item.checked) state |= STATE_SYSTEM_CHECKED;
  return {MsaaRole(item.role), Widen(item.name), state, Widen(ReaderActionName(item.action)), rect};
}

}  // namespace

long FormView::ChildIdOf(const LabelControl& label) const { return label.Resolved(dpi_).readingIndex + 1; }

long FormView::ButtonId() const { return ReadingIndex(OnlyControlOf(ControlRole::Reset)) + 1; }

long FormView::NewsId() const { return ShownControlCount() + 1; }

const LabelControl* FormView::LabelOfChild(long child) const {
  for (const auto& view : labels_) {
    if (ChildIdOf(*view) == child) return view.get();
  }
  return nullptr;
}

long FormView::ItemCount() const { return NewsId(); }

AccessibleItem FormView::Item(long child) const {
  if (child == NewsId()) {
    return {ROLE_SYSTEM_STATICTEXT, news_->Latest(), STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE, L"",
            RECT{0, 0, 0, 0}};
  }
  if (child == ButtonId()) {
    if (!button_) return {ROLE_SYSTEM_PUSHBUTTON, L"", STATE_SYSTEM_UNAVAILABLE, L"", RECT{0, 0, 0, 0}};
    const ResolvedControl button = button_->Source().Resolved(dpi_);
    return MsaaItem(button.reader, ToRect(button.rect), button_->Focused() ? STATE_SYSTEM_FOCUSED : 0);
  }
  if (const LabelControl* view = LabelOfChild(child)) {
    // The window itself holds the focus for the card (the numbers are windowless).
    const bool focused = view == focusCell_ && GetFocus() == hwnd_;
    const ResolvedControl label = view->Resolved(dpi_);
    return MsaaItem(label.reader, ToRect(label.rect), focused ? STATE_SYSTEM_FOCUSED : 0);
  }
  return {ROLE_SYSTEM_STATICTEXT, L"", 0, L"", RECT{0, 0, 0, 0}};
}

// The control the card window's hit test finds there, as a press would.
long FormView::ItemAt(POINT client) const {
  const ControlDesign* control = ControlAt({static_cast<int>(client.x), static_cast<int>(client.y)}, dpi_);
  const int reading = control != nullptr ? ReadingIndex(*control) : -1;
  return reading >= 0 ? reading + 1 : CHILDID_SELF;
}

long FormView::FocusedItem() const {
  if (button_ && button_->Focused()) return ButtonId();
  return focusCell_ != nullptr && GetFocus() == hwnd_ ? ChildIdOf(*focusCell_) : 0;
}

void FormView::DoDefaultAction(long child) {
  if (child == ButtonId()) {
    if (button_) button_->Source().Click();
    return;
  }
  if (const LabelControl* view = LabelOfChild(child)) view->Source().Click();
}

}  // namespace quorvel::win32
