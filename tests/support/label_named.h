#pragma once

#include <QString>
#include <QWidget>

#include "window/form1.h"
#include "tests/support/qt_widgets.h"
#include "window/qt/label_widget.h"

namespace quorvel::testing {

// The card window's label of that object name ("Label8", "Label7(1)"), or null. LabelWidget
// has no meta-object of its own, so it is found as a widget and cast.
inline LabelWidget* LabelNamed(Form1& form, const char* name) {
  return dynamic_cast<LabelWidget*>(WidgetOf(form).findChild<QWidget*>(QString::fromLatin1(name)));
}

}  // namespace quorvel::testing
