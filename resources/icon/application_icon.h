#pragma once

#include <QIcon>

namespace quorvel {

// The application and window icon: the 31 x 38 miniature of the card window, its pixels compiled in.
QIcon ApplicationIcon();

}  // namespace quorvel
