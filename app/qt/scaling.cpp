#include "app/qt/scaling.h"

#include <QGuiApplication>

namespace quorvel {

void ChooseScaleFactorRounding() {
  // The exact ratio (1.25 at 120 dpi, 1.5 at 144 dpi) keeps the window the size the
  // desktop's other text expects. Fractional ratios leave no seams here: every control's
  // left and top edge lies on a multiple of 8 pixels, hence on a whole device pixel at any
  // ratio in eighths; neighbouring stripes overlap; and Qt snaps fills and panel edges to
  // device pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

}  // namespace quorvel
