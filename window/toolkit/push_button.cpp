/*
 * A Qt button whose clicks, including those from Return and Enter, run the handler through
 * InvokeHandler.
 */
#include "window/toolkit/push_button.h"

#include <QKeyEvent>
#include <utility>

#include "window/toolkit/handler_errors.h"

namespace quorvel {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::SetClickHandler(std::function<void()> handler) {
  // Set the handler once: connect adds to earlier connections and replaces none.
  QObject::connect(this, &QPushButton::clicked,
                   [handler = std::move(handler)] { InvokeHandler(handler); });
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quorvel
