#include "midend/handler_errors.h"

#include <cstdio>
#include <exception>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/console.h>
#endif

#include "midend/design_table.h"

namespace quorvel {
namespace {

constexpr std::string_view kLead = "The program stopped because of an error:\n\n";

// The error's line on standard error, or the page's console.
void WriteErrorLine(const char* what) {
#if defined(__EMSCRIPTEN__)
  // One line to the console: the page's code then carries no standard I/O.
  emscripten_console_error((std::string("quorvel: ") + what).c_str());
#else
  // Three plain writes, not a formatted one.
  std::fputs("quorvel: ", stderr);
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
#endif
}

}  // namespace

void ReportHandlerError(const char* what, FrontEnd& frontEnd) noexcept {
  WriteErrorLine(what);
  std::string message;
#if defined(__cpp_exceptions)
  try {
    message = ErrorBoxMessage(what);
  } catch (...) {
    message = "The program stopped because of an error.";  // short of memory: no room for its text
  }
#else
  message = ErrorBoxMessage(what);  // short of memory, a build without exceptions aborts
#endif
  frontEnd.ShowErrorBox(kForm1Design.title, message);
  frontEnd.EndAfterError();
}

std::string ErrorBoxMessage(std::string_view what) {
  std::string message(kLead);
  message += what;
  return message;
}

#if defined(__cpp_exceptions)
bool InvokeHandler(CallableRef<void()> handler, FrontEnd& frontEnd) noexcept {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ReportHandlerError(error.what(), frontEnd);
  } catch (...) {
    ReportHandlerError("unknown error", frontEnd);
  }
  return false;
}
#else
// Without exceptions nothing comes back here: the front end reports an error where it arises
// (ReportHandlerError) and stops the handler there.
bool InvokeHandler(CallableRef<void()> handler, FrontEnd& /*frontEnd*/) noexcept {
  handler();
  return true;
}
#endif

}  // namespace quorvel
