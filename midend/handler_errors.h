#pragma once

#include <string>
#include <string_view>

#include "midend/callable_ref.h"
#include "midend/front_end.h"

namespace quorvel {

// Runs an event handler. An exception that escapes it stops the handler there, is written to
// standard error and shown in the front end's error box titled as the window, and ends the
// program with a non-zero status. Returns whether the handler ran to its end.
bool InvokeHandler(CallableRef<void()> handler, FrontEnd& frontEnd) noexcept;

// What InvokeHandler does with an error that escapes a handler, for a front end whose build
// has no exceptions: it reports the error `what` itself, then stops the handler its own way.
void ReportHandlerError(const char* what, FrontEnd& frontEnd) noexcept;

// The error box's message for an error `what`.
std::string ErrorBoxMessage(std::string_view what);

}  // namespace quorvel
