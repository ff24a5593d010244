#pragma once

#include <QDBusMessage>
#include <optional>

namespace quorvel::qt {

// What the program serves on the accessibility bus, in front of Qt's AT-SPI bridge: each
// accessible answers only what a screen reader reads and does of an object of its kind (its
// name, role, states, relations and children; the application's identity; a control's
// extents; an action; a caption's text, read-only), and every index, offset, length, range and
// coordinate type of a call is checked against the object (its children, actions, text) first.
// The bridge reads arguments by position without looking at what came, runs a property's name
// as a method, and loops or allocates without bound on offsets beyond the text; so for a call
// it should not see this gives the answer to send instead: an error (InvalidArgs for arguments
// that do not match the method or the object, NotSupported for what the object does not offer,
// UnknownObject or UnknownMethod for what is not there), or the answer itself: a text up to an
// end beyond the text's is the text to its end, and the word or sentence at the text's end is
// the empty text there. For a call the bridge may answer, it gives nothing.
std::optional<QDBusMessage> AtspiCallRefusal(const QDBusMessage& call);

// Whether the call is Properties.Set of the application's Id (the registry numbers the
// application so), which the bridge takes without sending a reply.
bool SetsApplicationId(const QDBusMessage& call);

}  // namespace quorvel::qt
