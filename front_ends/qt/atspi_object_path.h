#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace quorvel::qt {

// The accessible that Qt's AT-SPI bridge serves at `path` (its "root", the application, or an
// object's number under AtspiObjectPath()), or nullptr where there is none, or none any more.
QAccessibleInterface* AccessibleAtPath(const QString& path);

}  // namespace quorvel::qt
