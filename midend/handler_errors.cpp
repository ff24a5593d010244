#include "midend/handler_errors.h"

#include <cstdio>
#include <exception>

#include "midend/design_table.h"

namespace quorvel {
namespace {

constexpr std::string_view kLead = "The program stopped because of an error:\n\n";

}  // namespace

void ReportHandlerError(const char* what, FrontEnd& frontEnd) noexcept {
  // Three plain writes, not a formatted one: the page's code would carry printf's formatting.
  std::fputs("quorvel: ", stderr);
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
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
bool InvokeHandler(const std::function<void()>& handler, FrontEnd& frontEnd) noexcept {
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
bool InvokeHandler(const std::function<void()>& handler, FrontEnd& /*frontEnd*/) noexcept {
  handler();
  return true;
}
#endif

}  // namespace quorvel
