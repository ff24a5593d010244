// The form window as screen readers see it (accessible_form.h serves it over MSAA).
#include <algorithm>
#include <string>

#include "window/accessibility.h"
#include "window/win32/form_window_win32.h"
#include "window/win32/text.h"

namespace quorvel {

// Screen readers: the shown labels back to front (heading, stripes, cells, free square, credit
// line), then RESET, then the news child (news_announcer.h), last so that it shifts no other.
// Element 13 is hidden, so it is no child.

namespace {

long MsaaRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::StaticText: break;
  }
  return ROLE_SYSTEM_STATICTEXT;
}

}  // namespace

// Ids count from 1 over the shown labels in labels_ order; a hidden label uses no number. Shown,
// hidden, shown gives 1, none, 2. Item and DoDefaultAction count the same way, so the three must
// change together. 0 means the label is no child.
long Win32FormWindow::ChildIdOf(const Win32Label& label) const {
  long id = 0;
  for (const auto& each : labels_) {
    if (!ShownToScreenReaders(each->Design())) continue;
    ++id;
    if (each.get() == &label) return id;
  }
  return 0;
}

long Win32FormWindow::ShownLabelCount() const {
  return static_cast<long>(
      std::count_if(labels_.begin(), labels_.end(), [](const auto& l) { return ShownToScreenReaders(l->Design()); }));
}

// The news child comes last and ids start at 1, so its id is also the count.
long Win32FormWindow::ItemCount() const { return NewsId(); }

AccessibleItem Win32FormWindow::Item(long child) const {
  // Marked invisible with an empty rectangle: it can be read by id, but ItemAt never returns it.
  if (child == NewsId()) {
    return {ROLE_SYSTEM_STATICTEXT, news_->Latest(), STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE, nullptr,
            RECT{0, 0, 0, 0}};
  }
  if (child == ButtonId()) {
    if (!button_) return {ROLE_SYSTEM_PUSHBUTTON, L"", STATE_SYSTEM_UNAVAILABLE, nullptr, RECT{0, 0, 0, 0}};
    const ControlDesign& design = button_->Model().Design();
    return {MsaaRole(AccessibleRoleOf(design.role)), Widen(design.caption),
            STATE_SYSTEM_FOCUSABLE | (button_->Focused() ? STATE_SYSTEM_FOCUSED : 0), L"Press",
            PixelRectOf(design.rect)};
  }
  long id = 0;
  for (const auto& view : labels_) {
    // The order of the tests matters: a hidden label short-circuits before ++id, so it takes no
    // number.
    if (!ShownToScreenReaders(view->Design()) || ++id != child) continue;
    const Label& label = view->Model();
    const AccessibleRole role = AccessibleRoleOf(label.Role());
    AccessibleItem item{MsaaRole(role), Widen(AccessibleName(label)), STATE_SYSTEM_READONLY, nullptr,
                        PixelRectOf(label.Design().rect)};
    if (role == AccessibleRole::CheckBox) {
      const bool checked = Checked(label);
      // Replaces the read-only state set above, since a cell can be acted on.
      item.state = STATE_SYSTEM_FOCUSABLE | (checked ? STATE_SYSTEM_CHECKED : 0) |
                   (view.get() == focusCell_ && GetFocus() == hwnd_ ? STATE_SYSTEM_FOCUSED : 0);
      item.action = checked ? L"Uncheck" : L"Check";
    }
    return item;
  }
  // Reached for an id that matches no child, 0 included: an empty text item.
  return {ROLE_SYSTEM_STATICTEXT, L"", 0, nullptr, RECT{0, 0, 0, 0}};
}

long Win32FormWindow::ItemAt(POINT client) const {
  if (button_) {
    const RECT r = PixelRectOf(button_->Model().Design().rect);
    if (PtInRect(&r, client)) return ButtonId();
  }
  // Walks from the front label to the back, so where rectangles overlap the one on top wins.
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    if (!ShownToScreenReaders((*it)->Design())) continue;
    const RECT r = PixelRectOf((*it)->Design().rect);
    if (PtInRect(&r, client)) return ChildIdOf(**it);
  }
  return CHILDID_SELF;
}

long Win32FormWindow::FocusedItem() const {
  if (button_ && button_->Focused()) return ButtonId();
  // focusCell_ alone is not enough: a cell counts as focused only while the form window itself
  // holds the keyboard focus. 0 means no child has it.
  return focusCell_ != nullptr && GetFocus() == hwnd_ ? ChildIdOf(*focusCell_) : 0;
}

void Win32FormWindow::DoDefaultAction(long child) {
  if (child == ButtonId()) {
    if (button_) button_->Model().Click();
    return;
  }
  long id = 0;
  for (const auto& view : labels_) {
    // Runs the same Click on the model as the button branch does; an id that matches nothing is
    // ignored.
    if (ShownToScreenReaders(view->Design()) && ++id == child) {
      view->Model().Click();
      return;
    }
  }
}

}  // namespace quorvel
