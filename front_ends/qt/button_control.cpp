#include "window/qt/push_button_widget.h"

#include <QApplication>

namespace quorvel {

PushButtonWidget::PushButtonWidget(QWidget* parent, ControlSource& button) : QPushButton(parent), button_(button) {
  QObject::connect(this, &QPushButton::clicked, [this] { button_.Click(); });
}

PushButtonWidget* PushButtonWidget::Of(const ControlSource& button) {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* view = dynamic_cast<PushButtonWidget*>(widget);
    if (view != nullptr && &view->button_ == &button) return view;
  }
  return nullptr;
}

}  // namespace quorvel
