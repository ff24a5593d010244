#pragma once

#include <QString>
#include <QWidget>

#include "midend/form1.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/label_control.h"

namespace quorvel::testing {

// The card window's label of that object name ("Label8", "Label7(1)"), or null. LabelControl
// has no meta-object of its own, so it is found as a widget and cast.
inline qt::LabelControl* LabelNamed(Form1& form, const char* name) {
  return dynamic_cast<qt::LabelControl*>(WidgetOf(form).findChild<QWidget*>(QString::fromLatin1(name)));
}

}  // namespace quorvel::testing
