#pragma once

#include <optional>

#include "front_ends/win32/windows_api.h"

// Any program on the desktop can send or post any message to the window, with any numbers in
// it: what a message's pointer points at, and what it says of a creation or a new dpi, is
// believed only where the message can have come from Windows itself.
namespace quorvel::win32 {

// Whether Windows only ever sends `message` to a window, never posts it: a posted one came
// from another program, and is dropped before it is dispatched.
bool OnlyEverSent(UINT message);

// Whether the message being handled was sent from another thread (another program's, as this
// program has one): its pointer is no pointer into this program's memory.
bool SentFromAnotherThread();

// The rectangle at `address` in this program's memory, or nothing where none can be read there.
std::optional<RECT> ReadRect(LPARAM address);

}  // namespace quorvel::win32
