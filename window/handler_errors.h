#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "window/front_end.h"

namespace quorvel {

// Runs an event handler. An exception that escapes it stops the handler there, is written to
// standard error and shown in the front end's error box titled as the window, and ends the
// program with a non-zero status. Returns whether the handler ran to its end.
bool InvokeHandler(const std::function<void()>& handler, FrontEnd& frontEnd) noexcept;

// The error box's message for an error `what`.
std::string ErrorBoxMessage(std::string_view what);

}  // namespace quorvel
