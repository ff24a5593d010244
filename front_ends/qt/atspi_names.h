#pragma once

#include <QString>

namespace quorvel::qt {

// The names Qt's AT-SPI bridge gives its connection to the accessibility bus and the object
// path under which it serves every accessible object (Qt 6 sets both).
inline const QString& AtspiConnectionName() {
  static const QString name = QStringLiteral("a11y");
  return name;
}
inline const QString& AtspiObjectPath() {
  static const QString path = QStringLiteral("/org/a11y/atspi/accessible");
  return path;
}

}  // namespace quorvel::qt
