#pragma once

// The Qt widgets that show a card window's controls, for tests: found through the front end's
// own lookup by control, as a test knows the card window and the front end keeps its views.

#include <QWidget>
#include <stdexcept>

#include "midend/form1.h"
#include "front_ends/qt/label_control.h"
#include "front_ends/qt/button_control.h"

namespace quorvel {

inline qt::LabelControl& WidgetOf(const Label& label) {
  qt::LabelControl* widget = qt::LabelControl::Of(label);
  if (widget == nullptr) throw std::logic_error("no widget shows the label");
  return *widget;
}

inline qt::ButtonControl& WidgetOf(const PushButton& button) {
  qt::ButtonControl* widget = qt::ButtonControl::Of(button);
  if (widget == nullptr) throw std::logic_error("no widget shows the button");
  return *widget;
}

// The card window's top-level widget: the window of any of its controls.
inline QWidget& WidgetOf(Form1& form) { return *WidgetOf(form.Reset()).window(); }

// The label a widget shows, for tests that change it directly.
inline Label& ModelOf(const qt::LabelControl& widget) { return static_cast<Label&>(widget.Source()); }

}  // namespace quorvel
