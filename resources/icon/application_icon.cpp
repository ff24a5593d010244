#include "resources/icon/application_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "identity_values.h"

// Outside any namespace, where Q_INIT_RESOURCE declares the resource's initialiser. A static
// library's resources are registered only when asked for.
static void RegisterIconResource() { Q_INIT_RESOURCE(quorvel_icon); }

namespace quorvel {

QIcon ApplicationIcon() {
  static const bool registered = (RegisterIconResource(), true);
  (void)registered;
  // Read as PNG outright: left to find the format itself, Qt loads every image format
  // plugin to ask it first, about a millisecond of start-up.
  QImageReader reader(QStringLiteral(QUORVEL_ICON_RESOURCE), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace quorvel
