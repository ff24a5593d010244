#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "window/colour.h"

namespace quorvel {

// The window's plain values as Qt takes them.
inline QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace quorvel
