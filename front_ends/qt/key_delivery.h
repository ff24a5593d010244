#pragma once

#include <QObject>

#include "midend/front_end.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace quorvel::qt {

// Hands the card window the keys pressed in `window` and RESET's focus from the toolkit (a
// click on it): before Qt's own Tab chain and the focused widget see them. What the card
// window does not take goes on as Qt would deliver it (Space to the focused button).
class KeyDelivery final : public QObject {
 public:
  KeyDelivery(QWidget& window, QWidget& reset, KeyboardInput& keyboard);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QWidget& reset_;
  KeyboardInput& keyboard_;
};

}  // namespace quorvel::qt
