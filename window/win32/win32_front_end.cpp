#include "window/win32/win32_front_end.h"

#include <cstdlib>
#include <string>

#include "window/win32/form_window_win32.h"
#include "window/win32/text.h"
#include "window/win32/windows_api.h"

namespace quorvel {
namespace {

// The text of an error box whose own text cannot be converted.
constexpr const wchar_t* kNoText = L"The program stopped because of an error.";

std::wstring WidenOr(std::string_view text, const wchar_t* fallback) noexcept {
  try {
    return Widen(text);
  } catch (...) {
    try {
      return fallback;
    } catch (...) {
      return {};  // short of memory: no room for any text
    }
  }
}

}  // namespace

std::unique_ptr<FormWindow> Win32FrontEnd::CreateFormWindow(const FormDesign& design) {
  return std::make_unique<Win32FormWindow>(design);
}

Rgb Win32FrontEnd::DesktopColour(Colour::Kind kind) const {
  // The four 3-D edge colours (COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_3DHILIGHT, COLOR_3DLIGHT)
  // reach the labels through DrawEdge, which reads them itself (label_painting.cpp).
  const COLORREF c = GetSysColor(kind == Colour::Kind::ButtonText ? COLOR_BTNTEXT : COLOR_BTNFACE);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

void Win32FrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  const std::wstring wideTitle = WidenOr(title, L"");
  const std::wstring wideMessage = WidenOr(message, kNoText);
  MessageBoxW(GetActiveWindow(), wideMessage.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void Win32FrontEnd::EndAfterError() noexcept { std::exit(EXIT_FAILURE); }

}  // namespace quorvel
