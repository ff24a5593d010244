#include "resources/icon/application_icon.h"

#include <QImage>
#include <QPixmap>

#include "resources/icon/application_icon_pixels.h"

namespace quorvel {

QIcon ApplicationIcon() {
  // The words are Qt's own RGB32 pixels: taken as they are, with no decoding and so no image
  // format plugin, which Qt would otherwise look for and load before the first frame.
  const QImage pixels(reinterpret_cast<const uchar*>(kApplicationIconPixels), kApplicationIconWidth,
                      kApplicationIconHeight, kApplicationIconWidth * 4, QImage::Format_RGB32);
  return QIcon(QPixmap::fromImage(pixels));
}

}  // namespace quorvel
