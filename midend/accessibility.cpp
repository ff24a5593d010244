/*
 * Derives what a screen reader is told from a label's role, design index, caption and border.
 */
#include "midend/accessibility.h"

#include "card/card_types.h"
#include "midend/label.h"

namespace quorvel {

AccessibleRole AccessibleRoleOf(ControlRole role) {
  if (IsCellElement(role)) return AccessibleRole::CheckBox;
  return role == ControlRole::Reset ? AccessibleRole::PushButton : AccessibleRole::StaticText;
}

std::string AccessibleName(const ControlDesign& design, std::string_view caption) {
  if (!IsCellElement(design.role)) return std::string(caption);
  // Indexes start at 1 and run down each column: kRows is still in the first, kRows + 1 begins the
  // second.
  std::string name(1, kColumnLetters[static_cast<std::size_t>((design.index - 1) / kRows)]);
  name += ' ';
  name += caption;
  return name;
}

std::string AccessibleName(const Label& label) { return AccessibleName(label.Design(), label.Caption()); }

bool Checked(const Label& label) { return IsCellElement(label.Role()) && label.BorderStyle() == 1; }

}  // namespace quorvel
