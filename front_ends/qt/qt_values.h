#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <string_view>

#include "midend/colour.h"

namespace quorvel::qt {

// The window's plain values as Qt takes them.
inline QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The palette's role for one of the desktop's colours (a fixed colour has none: Button).
inline QPalette::ColorRole PaletteRoleOf(Colour::Kind kind) {
  switch (kind) {
    case Colour::Kind::ButtonText: return QPalette::ButtonText;
    case Colour::Kind::ButtonShadow: return QPalette::Dark;
    case Colour::Kind::ButtonDarkShadow: return QPalette::Shadow;
    case Colour::Kind::ButtonHighlight: return QPalette::Light;
    case Colour::Kind::ButtonLight: return QPalette::Midlight;
    case Colour::Kind::ButtonFace:
    case Colour::Kind::Fixed: break;
  }
  return QPalette::Button;
}

}  // namespace quorvel::qt
