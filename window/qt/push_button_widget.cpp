/*
 * Ties a Qt button to its model, whose Click runs on Qt's clicked signal.
 */
#include "window/qt/push_button_widget.h"

namespace quorvel {

PushButtonWidget::PushButtonWidget(QWidget* parent, PushButton& button) : QPushButton(parent), button_(button) {
  button_.AttachView(*this);
  QObject::connect(this, &QPushButton::clicked, [this] { button_.Click(); });
}

}  // namespace quorvel
