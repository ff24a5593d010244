#pragma once

#include <QDBusMessage>
#include <optional>

namespace quorvel {

// Qt's AT-SPI bridge reads a call's arguments by position without looking at how many came or
// of what type, so a call that lacks them reads past the end of its list and crashes the
// program; and its Properties.GetAll reads a second argument that the method does not have.
// For a call on the accessibility bus this gives the error to answer instead: InvalidArgs when
// its arguments do not match the signature of the AT-SPI method it names, NotSupported for
// Properties.GetAll. For any other call (a method it does not know included) it gives nothing,
// and the call goes on to the bridge.
std::optional<QDBusMessage> AtspiCallRefusal(const QDBusMessage& call);

}  // namespace quorvel
