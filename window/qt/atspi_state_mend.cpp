/*
 * Puts a wrapper over the D-Bus object that Qt's accessibility bridge registers.
 * MendCheckableState installs an activation observer, which queues StandInFront on the event loop;
 * that looks the bridge up by connection name and path and registers a StateMend in its place.
 * Messages then reach StateMend first, which answers from QAccessible's state, packed by
 * SpiStates, or forwards them.
 */
#include "window/qt/atspi_state_mend.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QTimer>
#include <QVariant>
#include <cstdint>

namespace quorvel {
namespace {

// The bridge's private names, as Qt 6 sets them.
const QString kConnection = QStringLiteral("a11y");
const QString kPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// AT-SPI's state numbers (atspi-constants.h).
enum SpiState : int {
  kActive = 1, kChecked = 4, kEnabled = 8, kFocusable = 11, kFocused = 12,
  kSensitive = 24, kShowing = 25, kVisible = 30, kCheckable = 41,
};

// The states the bridge gives a check box, and CHECKABLE.
QList<uint> SpiStates(const QAccessible::State& state) {
  std::uint64_t bits = 0;
  // The one must be 64 bits wide: kCheckable shifts it by 41.
  auto set = [&bits](SpiState s) { bits |= std::uint64_t{1} << s; };
  if (state.active) set(kActive);
  if (!state.disabled) {
    set(kEnabled);
    set(kSensitive);
  }
  if (state.focusable) set(kFocusable);
  if (state.focused) set(kFocused);
  if (state.checked) set(kChecked);
  if (!state.invisible && !state.offscreen) {
    set(kShowing);
    set(kVisible);
  }
  if (state.checkable) set(kCheckable);
  // Low word first: CHECKABLE, number 41, lands in the second word as bit 9 (512).
  return {static_cast<uint>(bits & 0xFFFFFFFFU), static_cast<uint>(bits >> 32)};
}

QAccessibleInterface* InterfaceAt(const QString& path) {
  if (!path.startsWith(kPath + QLatin1Char('/'))) return nullptr;
  bool ok = false;
  // A path ending in "/17" gives id 17; one ending in a word fails toUInt, and the null leaves the
  // call to the bridge.
  const uint id = path.mid(kPath.size() + 1).toUInt(&ok);
  return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

class StateMend final : public QDBusVirtualObject {
 public:
  // As the bridge's child the wrapper is deleted with it, so bridge_ stays valid for forwarding.
  explicit StateMend(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.type() == QDBusMessage::MethodCallMessage && message.interface() == kAccessible &&
        message.member() == QLatin1String("GetState")) {
      QAccessibleInterface* iface = InterfaceAt(message.path());
      if (iface && iface->isValid() && iface->state().checkable) {
        return connection.send(message.createReply(QVariant::fromValue(SpiStates(iface->state()))));
      }
    }
    return bridge_->handleMessage(message, connection);
  }

 private:
  QDBusVirtualObject* bridge_;
};

// Puts the mend in front of the bridge's object, once the bridge has registered it.
void StandInFront() {
  QDBusConnection connection(kConnection);
  if (!connection.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(kPath));
  // Accessibility can be switched on more than once; a StateMend found here must not be wrapped
  // again.
  if (!bridge || dynamic_cast<StateMend*>(bridge)) return;
  // The path must be free before the wrapper can take it; should that fail, the bridge is put
  // back.
  connection.unregisterObject(kPath);
  auto* mend = new StateMend(bridge);
  if (!connection.registerVirtualObject(kPath, mend, QDBusConnection::SubPath)) {
    delete mend;
    connection.registerVirtualObject(kPath, bridge, QDBusConnection::SubPath);
  }
}

class BridgeWatch final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // Waiting for the event loop lets the bridge finish its own activation first.
    if (active) QTimer::singleShot(0, [] { StandInFront(); });
  }
};

}  // namespace

void MendCheckableState() {
  static BridgeWatch watch;
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installActivationObserver(&watch);
  // The observer hears only of later changes, so accessibility already on is handled here.
  if (QAccessible::isActive()) QTimer::singleShot(0, [] { StandInFront(); });
}

}  // namespace quorvel
