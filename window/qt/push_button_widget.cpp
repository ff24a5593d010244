/*
 * Ties a Qt button to its PushButton model: the clicked signal, whether from mouse or key, runs
 * the model's Click().
 */
#include "window/qt/push_button_widget.h"

#include <QKeyEvent>

namespace quorvel {

PushButtonWidget::PushButtonWidget(QWidget* parent, PushButton& button) : QPushButton(parent), button_(button) {
  button_.AttachView(*this);
  QObject::connect(this, &QPushButton::clicked, [this] { button_.Click(); });
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // click() emits clicked, so these keys reach the model too.
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace quorvel
