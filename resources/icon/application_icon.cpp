#include "resources/icon/application_icon.h"

#include <QString>

#include "identity_values.h"

namespace quorvel {

QIcon ApplicationIcon() { return QIcon(QStringLiteral(QUORVEL_ICON_RESOURCE)); }

}  // namespace quorvel
