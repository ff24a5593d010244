/*
 * Gives event handlers one way to fail: InvokeHandler catches what they throw, and ReportAndEnd
 * logs it, shows it and only then has the front end finish the program.
 */
#include "window/handler_errors.h"

#include <cstdio>
#include <exception>

#include "window/design_table.h"

namespace quorvel {
namespace {

constexpr std::string_view kLead = "The program stopped because of an error:\n\n";

void ReportAndEnd(const char* what, FrontEnd& frontEnd) noexcept {
  // Written first and without building a string, so the text reaches stderr even when memory is
  // too short for the message below.
  std::fprintf(stderr, "quorvel: %s\n", what);
  std::string message;
  try {
    message = ErrorBoxMessage(what);
  } catch (...) {
    message = "The program stopped because of an error.";  // short of memory: no room for its text
  }
  frontEnd.ShowErrorBox(kForm1Design.title, message);
  frontEnd.EndAfterError();
}

}  // namespace

std::string ErrorBoxMessage(std::string_view what) {
  std::string message(kLead);
  message += what;
  return message;
}

bool InvokeHandler(const std::function<void()>& handler, FrontEnd& frontEnd) noexcept {
  try {
    handler();
    // what() belongs to the exception object, so the report is made inside the catch, while that
    // object still lives.
    return true;
  } catch (const std::exception& error) {
    ReportAndEnd(error.what(), frontEnd);
  } catch (...) {
    ReportAndEnd("unknown error", frontEnd);
  }
  return false;
}

}  // namespace quorvel
