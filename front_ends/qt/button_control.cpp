/*
 * Passes each Qt click on to the control source, which is held by reference and must therefore
 * outlive the widget.
 */
#include "front_ends/qt/button_control.h"

#include <QApplication>

namespace quorvel::qt {

ButtonControl::ButtonControl(QWidget* parent, ControlSource& button) : QPushButton(parent), button_(button) {
  QObject::connect(this, &QPushButton::clicked, [this] { button_.Click(); });
}

ButtonControl* ButtonControl::Of(const ControlSource& button) {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* view = dynamic_cast<ButtonControl*>(widget);
    // Compared by address, so an equal copy does not match.
    if (view != nullptr && &view->button_ == &button) return view;
  }
  return nullptr;
}

}  // namespace quorvel::qt
