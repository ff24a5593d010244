#pragma once

namespace quorvel {

// Qt 6.4's AT-SPI bridge turns every accessible state into AT-SPI's but one, checkable: its
// table of states has no line for it, so a check box answers "GetState" without CHECKABLE.
// Once the bridge is up, this answers "GetState" itself for checkable objects (the same states
// plus CHECKABLE) and hands every other message to the bridge. Where the bridge is not where
// it is expected, it does nothing. Repeat calls add nothing.
void MendCheckableState();

}  // namespace quorvel
