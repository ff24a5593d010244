#include "front_ends/qt/platform_front_end.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QThread>
#include <cstdlib>

#include "front_ends/qt/form_view.h"
#include "front_ends/qt/qt_values.h"

namespace quorvel::qt {
namespace {

Rgb FromPalette(QPalette::ColorRole role) {
  const QColor c = QApplication::palette().color(QPalette::Active, role);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// An error's text comes from the C++ library in the locale's encoding.
QString FromLocal(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::unique_ptr<FormWindow> PlatformFrontEnd::CreateFormWindow(const FormDesign& design) {
  return std::make_unique<FormView>(design);
}

Rgb PlatformFrontEnd::DesktopColour(Colour::Kind kind) const {
  return FromPalette(PaletteRoleOf(kind));
}

void PlatformFrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  QMessageBox::critical(QApplication::activeWindow(), FromLocal(title), FromLocal(message));
}

void PlatformFrontEnd::EndAfterError() noexcept {
  // Inside the event loop, leave it so the window is torn down in order; before it runs
  // (the first deal happens before the window shows) there is no loop to leave.
  if (QThread::currentThread()->loopLevel() > 0) {
    QApplication::exit(EXIT_FAILURE);
  } else {
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace quorvel::qt
