#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "midend/accessibility.h"
#include "midend/design_table.h"

namespace quorvel {

class Form1;
class Label;
class PushButton;

// What a screen reader may do to a control: its one action, named by what it will do.
enum class ReaderAction { None, Press, Check, Uncheck };

// The action's name as a screen reader offers it: "Press", "Check", "Uncheck"; empty for none.
std::string_view ReaderActionName(ReaderAction action);

// What a screen reader sees of one control, the same on every platform. Whether it has the
// focus is the platform's own focus (an inactive window has none), so it is not here.
struct ReaderItem {
  AccessibleRole role = AccessibleRole::StaticText;
  std::string name;
  bool checkable = false;
  bool checked = false;
  bool focusable = false;
  ReaderAction action = ReaderAction::None;  // what the action does now, as a click would
  TwipsRect rect{};
  bool shown = true;  // false: no part of what screen readers see (the hidden centre)
};

ReaderItem ReaderItemOf(const Label& label);
ReaderItem ReaderItemOf(const PushButton& button);

// The reading order of the shown controls: by rows from the top, each row from the left, as a
// player reads the card (the heading, RESET, the letters, the numbers row by row with the free
// square in its place, the credit line). 0 for the first, -1 for a control readers do not see.
int ReadingIndex(const ControlDesign& design);

// How many controls screen readers see: the reading indexes are 0 to this less one.
int ShownControlCount();

// What a screen reader sees of the whole window, in reading order.
std::vector<ReaderItem> ReaderItems(Form1& form);

}  // namespace quorvel
