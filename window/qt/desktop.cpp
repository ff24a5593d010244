/*
 * Reads the desktop's button colours from the application's palette on each call and stores
 * nothing, so a new theme shows only when a caller asks again.
 */
#include "window/desktop.h"

#include <QApplication>
#include <QPalette>

namespace quorvel {
namespace {

Rgb FromPalette(QPalette::ColorRole role) {
  const QColor c = QApplication::palette().color(QPalette::Active, role);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

Rgb ButtonFaceColour() { return FromPalette(QPalette::Button); }
Rgb ButtonTextColour() { return FromPalette(QPalette::ButtonText); }

}  // namespace quorvel
