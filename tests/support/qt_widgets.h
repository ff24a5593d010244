#pragma once

// The Qt widgets that show a card window's controls, for tests: found through the front end's
// own lookup by control, as a test knows the card window and the front end keeps its views.

#include <QWidget>
#include <stdexcept>

#include "window/form1.h"
#include "window/qt/label_widget.h"
#include "window/qt/push_button_widget.h"

namespace quorvel {

inline LabelWidget& WidgetOf(const Label& label) {
  LabelWidget* widget = LabelWidget::Of(label);
  if (widget == nullptr) throw std::logic_error("no widget shows the label");
  return *widget;
}

inline PushButtonWidget& WidgetOf(const PushButton& button) {
  PushButtonWidget* widget = PushButtonWidget::Of(button);
  if (widget == nullptr) throw std::logic_error("no widget shows the button");
  return *widget;
}

// The card window's top-level widget: the window of any of its controls.
inline QWidget& WidgetOf(Form1& form) { return *WidgetOf(form.Reset()).window(); }

// The label a widget shows, for tests that change it directly.
inline Label& ModelOf(const LabelWidget& widget) { return static_cast<Label&>(widget.Source()); }

}  // namespace quorvel
