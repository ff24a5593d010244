/*
 * Recognises a press on a push button and carries it out within the call, so the button's directly
 * connected slots have run before the reply exists. Whatever fails a test is left to the bridge.
 */
#include "front_ends/qt/atspi_button_press.h"

#include <QAbstractButton>
#include <QAccessible>

#include "front_ends/qt/atspi_object_path.h"

namespace quorvel::qt {

std::optional<QDBusMessage> PressedButtonReply(const QDBusMessage& call) {
  if (call.type() != QDBusMessage::MethodCallMessage || call.member() != QLatin1String("DoAction") ||
      call.interface() != QLatin1String("org.a11y.atspi.Action") || call.signature() != QLatin1String("i")) {
    return std::nullopt;
  }
  QAccessibleInterface* iface = AccessibleAtPath(call.path());
  if (iface == nullptr || iface->role() != QAccessible::PushButton || iface->actionInterface() == nullptr) {
    return std::nullopt;
  }
  const QStringList actions = iface->actionInterface()->actionNames();
  const int index = call.arguments().at(0).toInt();
  if (index < 0 || index >= actions.size() || actions.at(index) != QAccessibleActionInterface::pressAction()) {
    return std::nullopt;
  }
  auto* button = qobject_cast<QAbstractButton*>(iface->object());
  // click() does nothing on a disabled button, and the reply would still claim success.
  if (button == nullptr || !button->isEnabled()) return std::nullopt;
  button->click();
  // DoAction answers with a boolean.
  return call.createReply(true);
}

}  // namespace quorvel::qt
