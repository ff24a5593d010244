#include "resources/icon/application_icon.h"

#include <QString>

#include "identity_values.h"

// Outside any namespace, where Q_INIT_RESOURCE declares the resource's initialiser. A static
// library's resources are registered only when asked for.
static void RegisterIconResource() { Q_INIT_RESOURCE(quorvel_icon); }

namespace quorvel {

QIcon ApplicationIcon() {
  static const bool registered = (RegisterIconResource(), true);
  (void)registered;
  return QIcon(QStringLiteral(QUORVEL_ICON_RESOURCE));
}

}  // namespace quorvel
