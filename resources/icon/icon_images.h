#pragma once

#include <QImage>
#include <QSize>

#include "resources/icon/application_icon_pixels.h"

namespace quorvel {

// The application icon's size (application_icon_pixels.h).
inline constexpr QSize kApplicationIconSize{kApplicationIconWidth, kApplicationIconHeight};

// The application icon: the framed window shrunk to 31 x 38, 24 bits a pixel, all opaque.
QImage ApplicationIconImage(const QImage& framedWindow);

// A square icon of `side` pixels: the framed window shrunk, with the application icon's
// proportions, to the canvas's height and centred on a transparent background.
QImage SquareIconImage(const QImage& framedWindow, int side);

}  // namespace quorvel
