/*
 * Strips the object prefix from a bus path and looks up the rest, as the application or as a
 * numbered accessible; a miss at any step ends as null.
 */
#include "front_ends/qt/atspi_object_path.h"

#include <QAccessible>
#include <QCoreApplication>

#include "front_ends/qt/atspi_names.h"

namespace quorvel::qt {

QAccessibleInterface* AccessibleAtPath(const QString& path) {
  const QString& objects = AtspiObjectPath();
  if (!path.startsWith(objects + QLatin1Char('/'))) return nullptr;
  const QString object = path.mid(objects.size() + 1);
  QAccessibleInterface* iface = nullptr;
  if (object == QLatin1String("root")) {
    iface = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  } else {
    bool ok = false;
    // An empty, negative or non-numeric rest fails here and leaves iface null.
    const uint id = object.toUInt(&ok);
    if (ok) iface = QAccessible::accessibleInterface(id);
  }
  return iface != nullptr && iface->isValid() ? iface : nullptr;
}

}  // namespace quorvel::qt
