#pragma once

#include <functional>

namespace quorvel {

// Runs an event handler. An exception that escapes it stops the handler there, is reported
// to the user in a message box, and ends the program with a non-zero status.
void InvokeHandler(const std::function<void()>& handler) noexcept;

}  // namespace quorvel
