#include "front_ends/qt/atspi_late_start.h"

#include <dlfcn.h>

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLatin1String>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "front_ends/qt/atspi_names.h"

// Qt's AT-SPI bridge is private API: its instance is looked up when the program runs, so that a
// QtGui without it (another build, another version) still starts, with no late start; its slot
// is reached by name through its meta-object.

namespace quorvel::qt {
namespace {

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

bool StatusOn(const QString& name) {
  QDBusMessage get = QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties, QStringLiteral("Get"));
  get.setArguments({kStatus, name});
  const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 2000);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

// What the window's activation and its focus told a reader that was there from the start.
void TellActiveWindow() {
  QWidget* window = QApplication::activeWindow();
  if (!window) return;
  QAccessible::State active;
  active.active = true;
  QAccessibleStateChangeEvent activated(window, active);
  QAccessible::updateAccessibility(&activated);
  if (QWidget* focus = QApplication::focusWidget()) {
    QAccessibleEvent focused(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
  }
}

// QSpiAccessibleBridge::instance(), if this QtGui exports it.
QObject* AtspiBridge() {
  using Instance = void* (*)();
  static const auto instance =
      reinterpret_cast<Instance>(dlsym(RTLD_DEFAULT, "_ZN20QSpiAccessibleBridge8instanceEv"));  // NOLINT: dlsym's way
  return instance ? static_cast<QObject*>(instance()) : nullptr;  // QObject is the bridge's first base
}

void BringBridgeUp() {
  if (QAccessible::isActive() || !QDBusConnection(AtspiConnectionName()).isConnected()) return;
  if (!StatusOn(QStringLiteral("IsEnabled")) && !StatusOn(QStringLiteral("ScreenReaderEnabled"))) return;
  QObject* bridge = AtspiBridge();
  if (!bridge || bridge->metaObject()->className() != QLatin1String("QSpiAccessibleBridge")) return;
  QMetaObject::invokeMethod(bridge, "enabledChanged", Qt::DirectConnection, Q_ARG(bool, true));
  // After the bridge's own work of this turn (the front that stands before it included).
  if (QAccessible::isActive()) QTimer::singleShot(0, [] { TellActiveWindow(); });
}

}  // namespace

void ServeLateScreenReaders() {
  static QTimer* check = nullptr;
  if (check) return;
  QDBusConnection session = QDBusConnection::sessionBus();
  if (!session.isConnected()) return;
  // The status signal's arguments are not needed: any change sends a look at the status.
  check = new QTimer(QCoreApplication::instance());
  check->setSingleShot(true);
  check->setInterval(0);
  QObject::connect(check, &QTimer::timeout, [] { BringBridgeUp(); });
  session.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), check, SLOT(start()));
  auto* watcher = new QDBusServiceWatcher(kBusService, session, QDBusServiceWatcher::WatchForRegistration, check);
  QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, check, [] { check->start(); });
}

}  // namespace quorvel::qt
