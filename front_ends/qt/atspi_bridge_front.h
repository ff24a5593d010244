#pragma once

namespace quorvel::qt {

// Once Qt's AT-SPI bridge is up, stands in front of its object on the accessibility bus: every
// call there meets first the call guard (atspi_call_guard.h), which answers what the bridge
// should not see, then a push button's press (atspi_button_press.h), then the state mend
// (atspi_state_mend.h); whatever none answers goes on to the bridge. Where the bridge is not
// where it is expected, it does nothing. Repeat calls add nothing.
void StandInFrontOfAtspiBridge();

}  // namespace quorvel::qt
