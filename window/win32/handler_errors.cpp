/*
 * Runs a handler as the boundary for its exceptions: whatever it throws ends in a line on stderr,
 * a message box and exit with a failure status, so no exception reaches the caller.
 */
#include "window/handler_errors.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "window/design_table.h"
#include "window/win32/text.h"
#include "window/win32/windows_api.h"

namespace quorvel {
namespace {

[[noreturn]] void ReportAndEnd(const std::string& what) noexcept {
  std::fprintf(stderr, "quorvel: %s\n", what.c_str());
  std::wstring text = L"The program stopped because of an error:\n\n";
  std::wstring title;
  // Widen throws on invalid UTF-8; since this function is noexcept, an escaping exception would
  // terminate the program before the box is shown.
  try {
    text += Widen(what);
    title = Widen(kForm1Design.title);
  } catch (...) {
    text += L"(the error's text cannot be shown)";
  }
  MessageBoxW(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  // The handlers leave the card half changed: end here rather than return to the loop.
  std::exit(EXIT_FAILURE);
}

}  // namespace

void InvokeHandler(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportAndEnd(error.what());
  } catch (...) {
    ReportAndEnd("unknown error");
  }
}

}  // namespace quorvel
