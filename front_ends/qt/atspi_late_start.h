#pragma once

namespace quorvel::qt {

// Qt 6.4's AT-SPI bridge reads the accessibility bus's status only when the bus appears: when a
// screen reader turns the status on later (IsEnabled or ScreenReaderEnabled), the bridge stays
// down, though on X it is already connected to the bus, and the reader never finds the card.
// This watches the status on the session bus; when it turns on while the bridge is down and
// connected, it brings the bridge up, then tells the reader of the active window and of the
// focus as their activation would have. Repeat calls add nothing.
void ServeLateScreenReaders();

}  // namespace quorvel::qt
