#include "midend/reader_items.h"

#include <algorithm>

#include "midend/form1.h"
#include "midend/label.h"
#include "midend/push_button.h"

namespace quorvel {
namespace {

bool ReadsBefore(const ControlDesign& a, const ControlDesign& b) {
  if (a.rect.top != b.rect.top) return a.rect.top < b.rect.top;
  return a.rect.left < b.rect.left;
}

// The shown controls of the design table in reading order, worked out once.
const std::vector<const ControlDesign*>& ShownInReadingOrder() {
  static const std::vector<const ControlDesign*> order = [] {
    std::vector<const ControlDesign*> shown;
    for (const ControlDesign& design : kForm1Controls) {
      if (ShownToScreenReaders(design)) shown.push_back(&design);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ControlDesign* a, const ControlDesign* b) { return ReadsBefore(*a, *b); });
    return shown;
  }();
  return order;
}

}  // namespace

std::string_view ReaderActionName(ReaderAction action) {
  switch (action) {
    case ReaderAction::Press: return "Press";
    case ReaderAction::Check: return "Check";
    case ReaderAction::Uncheck: return "Uncheck";
    case ReaderAction::None: break;
  }
  return "";
}

ReaderItem ReaderItemOf(const Label& label) {
  ReaderItem item;
  item.role = AccessibleRoleOf(label.Role());
  item.name = AccessibleName(label);
  item.rect = label.Design().rect;
  item.shown = ShownToScreenReaders(label.Design());
  if (item.role == AccessibleRole::CheckBox) {
    item.checkable = true;
    item.checked = Checked(label);
    // A hidden element takes no clicks, so it offers no action and takes no focus.
    item.focusable = label.Clickable();
    if (label.Clickable()) item.action = item.checked ? ReaderAction::Uncheck : ReaderAction::Check;
  }
  return item;
}

ReaderItem ReaderItemOf(const PushButton& button) {
  ReaderItem item;
  item.role = AccessibleRoleOf(button.Design().role);
  item.name = std::string(button.Design().caption);
  item.focusable = true;
  item.action = ReaderAction::Press;
  item.rect = button.Design().rect;
  return item;
}

int ReadingIndex(const ControlDesign& design) {
  const std::vector<const ControlDesign*>& order = ShownInReadingOrder();
  const auto it = std::find(order.begin(), order.end(), &design);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int ShownControlCount() { return static_cast<int>(ShownInReadingOrder().size()); }

std::vector<ReaderItem> ReaderItems(Form1& form) {
  std::vector<ReaderItem> items(static_cast<std::size_t>(ShownControlCount()));
  auto place = [&items](const ReaderItem& item, const ControlDesign& design) {
    const int at = ReadingIndex(design);
    if (at >= 0) items[static_cast<std::size_t>(at)] = item;
  };
  place(ReaderItemOf(form.Reset()), form.Reset().Design());
  place(ReaderItemOf(form.Heading()), form.Heading().Design());
  place(ReaderItemOf(form.FreeSquare()), form.FreeSquare().Design());
  place(ReaderItemOf(form.CreditLine()), form.CreditLine().Design());
  for (int column = 1; column <= kColumns; ++column) place(ReaderItemOf(form.Stripe(column)), form.Stripe(column).Design());
  for (CellIndex index = 1; index <= kCells; ++index) place(ReaderItemOf(form.Cells()[index]), form.Cells()[index].Design());
  return items;
}

}  // namespace quorvel
