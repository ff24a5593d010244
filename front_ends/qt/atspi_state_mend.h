#pragma once

#include <QDBusMessage>
#include <optional>

namespace quorvel::qt {

// Qt 6.4's AT-SPI bridge turns every accessible state into AT-SPI's but one, checkable: its
// table of states has no line for it, so a check box answers "GetState" without CHECKABLE.
// For a "GetState" call on a checkable object this gives the answer to send instead (the
// bridge's states plus CHECKABLE); for any other call, nothing.
std::optional<QDBusMessage> MendedStateReply(const QDBusMessage& call);

}  // namespace quorvel::qt
