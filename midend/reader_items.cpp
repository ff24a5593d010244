/*
 * Turns the window's controls into what screen readers see, in reading order. Each control's state
 * is read afresh into a ReaderItem, while its place comes from indexes computed once from the
 * design table. ReaderItems sizes its list by the count of shown controls and puts each item at
 * its reading index, so the order of its calls does not matter.
 */
#include "midend/reader_items.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "midend/form1.h"
#include "midend/label.h"
#include "midend/push_button.h"

namespace quorvel {
namespace {

bool ReadsBefore(const ControlDesign& a, const ControlDesign& b) {
  // Tops are compared exactly: controls one twip apart in height count as different rows, whatever
  // their left edges.
  if (a.rect.top != b.rect.top) return a.rect.top < b.rect.top;
  return a.rect.left < b.rect.left;
}

// Each row's reading index, worked out once from the design table: a shown control's is the
// number of shown controls read before it (the table's order among equals); -1 for the others.
// Counting, not sorting: the page's code carries no sort for 34 rows.
const std::array<int, kControlCount>& ReadingIndexes() {
  static const std::array<int, kControlCount> indexes = [] {
    std::array<int, kControlCount> at{};
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
      const ControlDesign& design = kForm1Controls[i];
      at[i] = -1;
      if (!ShownToScreenReaders(design)) continue;
      at[i] = 0;
      for (std::size_t j = 0; j < kForm1Controls.size(); ++j) {
        const ControlDesign& other = kForm1Controls[j];
        // The second half breaks ties by table position, so no two shown controls share an index.
        // With equal corners at rows 3 and 5, row 5 counts row 3 but not the reverse. A row never
        // counts itself, as neither half holds when j equals i.
        const bool before = ReadsBefore(other, design) || (j < i && !ReadsBefore(design, other));
        if (ShownToScreenReaders(other) && before) ++at[i];
      }
    }
    return at;
  }();
  return indexes;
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
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    // Rows are matched by address, not by value: a copy of a table row gets -1, so controls must
    // refer to the table's own rows.
    if (&kForm1Controls[i] == &design) return ReadingIndexes()[i];
  }
  return -1;
}

int ShownControlCount() {
  const std::array<int, kControlCount>& indexes = ReadingIndexes();
  return static_cast<int>(std::count_if(indexes.begin(), indexes.end(), [](int at) { return at >= 0; }));
}

std::vector<ReaderItem> ReaderItems(Form1& form) {
  // One slot for each shown control, default-filled: a shown control not placed below would leave
  // a blank static text in the list.
  std::vector<ReaderItem> items(static_cast<std::size_t>(ShownControlCount()));
  auto place = [&items](const ReaderItem& item, const ControlDesign& design) {
    const int at = ReadingIndex(design);
    // A control hidden from readers has index -1, which as a size_t would lie far outside the
    // list.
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
