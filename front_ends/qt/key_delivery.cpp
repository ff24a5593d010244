/*
 * Watches the events of the whole application and passes the window's key presses to the keyboard
 * input before the focused widget gets them. A press is turned into a Key, and what KeyDown
 * answers decides whether it stops here or goes on through Qt. The window owns the filter, so it
 * ends with the window.
 */
#include "front_ends/qt/key_delivery.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace quorvel::qt {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& event) {
  // With Control or Alt a key is a shortcut, not the card's.
  if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) return std::nullopt;
  switch (event.key()) {
    // Shift+Tab can arrive as Tab with Shift or as Backtab; both give BackTab.
    case Qt::Key_Tab: return (event.modifiers() & Qt::ShiftModifier) != 0 ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab: return Key::BackTab;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return: return Key::Return;
    case Qt::Key_Enter: return Key::Enter;
    default: return std::nullopt;
  }
}

}  // namespace

KeyDelivery::KeyDelivery(QWidget& window, QWidget& reset, KeyboardInput& keyboard)
    : QObject(&window), window_(window), reset_(reset), keyboard_(keyboard) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyDelivery::eventFilter(QObject* watched, QEvent* event) {
  // The focus is only reported: returning false lets the widget handle the event as usual.
  if (event->type() == QEvent::FocusIn && watched == &reset_) {
    keyboard_.FocusArrived(FocusStop::Reset);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Each key once: where the focused widget ignores it, Qt offers it to the parents too.
  auto* widget = qobject_cast<QWidget*>(watched);
  // The native window object receives a key before the focused widget does; it is no QWidget, so
  // that delivery is passed over too.
  if (widget == nullptr || widget != QApplication::focusWidget()) return false;
  if (widget != &window_ && !window_.isAncestorOf(widget)) return false;
  const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
  const std::optional<Key> key = KeyOf(keyEvent);
  if (!key || !keyboard_.KeyDown(*key, keyEvent.isAutoRepeat())) return false;
  event->accept();
  return true;
}

}  // namespace quorvel::qt
