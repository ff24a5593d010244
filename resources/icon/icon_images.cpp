/*
 * Scales a picture of the framed window into icon images, either at the fixed application size or
 * on a transparent square.
 */
#include "resources/icon/icon_images.h"

#include <QPainter>

namespace quorvel {
namespace {

// Shrinks with area averaging, so that every pixel of the window counts.
QImage Shrunk(const QImage& image, QSize size) {
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage ApplicationIconImage(const QImage& framedWindow) {
  return Shrunk(framedWindow, kApplicationIconSize).convertToFormat(QImage::Format_RGB888);
}

QImage SquareIconImage(const QImage& framedWindow, int side) {
  // Adding half the divisor rounds to the nearest pixel: side 16 gives (496 + 19) / 38 = 13, which
  // leaves one clear column on the left and two on the right.
  const int width = (side * kApplicationIconSize.width() + kApplicationIconSize.height() / 2) /
                    kApplicationIconSize.height();
  const QImage picture = Shrunk(framedWindow, QSize(width, side)).convertToFormat(QImage::Format_ARGB32);
  QImage canvas(side, side, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.drawImage(QPoint((side - width) / 2, 0), picture);
  return canvas;
}

}  // namespace quorvel
