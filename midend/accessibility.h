#pragma once

#include <string>
#include <string_view>

#include "midend/design_table.h"

namespace quorvel {

class Label;

// What a screen reader is told a control is.
enum class AccessibleRole { CheckBox, StaticText, PushButton };

// A cell element is a check box, RESET a push button, every other label static text.
AccessibleRole AccessibleRoleOf(ControlRole role);

// Whether screen readers see the control at all: the hidden centre is no part of the window.
constexpr bool ShownToScreenReaders(const ControlDesign& design) { return design.visible; }

// A cell's name is its column letter and its number ("B 7"); any other label's is its caption.
std::string AccessibleName(const Label& label);
std::string AccessibleName(const ControlDesign& design, std::string_view caption);

// A cell is checked while its border shows the mark.
bool Checked(const Label& label);

}  // namespace quorvel
