/*
 * Swaps a D-Bus object of its own into the path where Qt's AT-SPI bridge is registered and hands
 * the bridge what it does not answer itself. The swap is queued on the event loop when
 * accessibility becomes active, or at installation if it already is. From then on each call runs
 * through the filters in a fixed order until one gives a reply.
 */
#include "front_ends/qt/atspi_bridge_front.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>

#include "front_ends/qt/atspi_button_press.h"
#include "front_ends/qt/atspi_call_guard.h"
#include "front_ends/qt/atspi_names.h"
#include "front_ends/qt/atspi_state_mend.h"

namespace quorvel::qt {
namespace {

class BridgeFront final : public QDBusVirtualObject {
 public:
  // As the bridge's child the front is deleted with it, so bridge_ does not outlive its target.
  explicit BridgeFront(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // The guard goes first: the press below reads an argument that only the guard has checked.
    if (auto refusal = AtspiCallRefusal(message)) return connection.send(*refusal);
    if (auto pressed = PressedButtonReply(message)) return connection.send(*pressed);
    if (auto mended = MendedStateReply(message)) return connection.send(*mended);
    if (!bridge_->handleMessage(message, connection)) return false;
    // The caller waits for an answer that the bridge does not send.
    if (SetsApplicationId(message) && message.isReplyRequired()) connection.send(message.createReply());
    return true;
  }

 private:
  QDBusVirtualObject* bridge_;
};

// Puts the front before the bridge's object, once the bridge has registered it.
void StandInFront() {
  QDBusConnection connection(AtspiConnectionName());
  if (!connection.isConnected()) return;
  const QString& path = AtspiObjectPath();
  auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(path));
  // Accessibility can be activated again; without the cast the front would wrap itself.
  if (!bridge || dynamic_cast<BridgeFront*>(bridge)) return;
  // A path holds one object, so the bridge must leave before the front can register.
  connection.unregisterObject(path);
  auto* front = new BridgeFront(bridge);
  if (!connection.registerVirtualObject(path, front, QDBusConnection::SubPath)) {
    delete front;
    // On failure the bridge goes back, and accessibility works as before.
    connection.registerVirtualObject(path, bridge, QDBusConnection::SubPath);
  }
}

class BridgeWatch final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, [] { StandInFront(); });
  }
};

}  // namespace

void StandInFrontOfAtspiBridge() {
  static BridgeWatch watch;
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installActivationObserver(&watch);
  if (QAccessible::isActive()) QTimer::singleShot(0, [] { StandInFront(); });
}

}  // namespace quorvel::qt
