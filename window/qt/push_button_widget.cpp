#include "window/qt/push_button_widget.h"

#include <QKeyEvent>
#include <utility>

#include "window/handler_errors.h"

namespace quorvel {

PushButtonWidget::PushButtonWidget(QWidget* parent) : QPushButton(parent) {}

void PushButtonWidget::SetClickHandler(std::function<void()> handler) {
  QObject::connect(this, &QPushButton::clicked,
                   [handler = std::move(handler)] { InvokeHandler(handler); });
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quorvel
