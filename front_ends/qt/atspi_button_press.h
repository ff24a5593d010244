#pragma once

#include <QDBusMessage>
#include <optional>

namespace quorvel::qt {

// Qt answers a screen reader's press on a push button with an animated click that lands 100 ms
// later, so that a cell pressed in between is marked on the old card and then dealt away. For
// Action.DoAction of a push button's press action this clicks the button at once and gives the
// reply to send; for any other call, nothing. The call's index must already be checked.
std::optional<QDBusMessage> PressedButtonReply(const QDBusMessage& call);

}  // namespace quorvel::qt
