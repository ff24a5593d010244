#include "front_ends/win32/platform_front_end.h"

#include <cstdlib>
#include <string>

#include "front_ends/win32/form_view.h"
#include "front_ends/win32/text.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {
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

std::unique_ptr<FormWindow> PlatformFrontEnd::CreateFormWindow(const FormDesign& design) {
  return std::make_unique<FormView>(design);
}

// The system colour of each kind. The labels' edges take theirs through DrawEdge, which reads
// the same four colours itself (label_painting.cpp).
Rgb PlatformFrontEnd::DesktopColour(Colour::Kind kind) const {
  int index = COLOR_BTNFACE;
  switch (kind) {
    case Colour::Kind::ButtonText: index = COLOR_BTNTEXT; break;
    case Colour::Kind::ButtonShadow: index = COLOR_3DSHADOW; break;
    case Colour::Kind::ButtonDarkShadow: index = COLOR_3DDKSHADOW; break;
    case Colour::Kind::ButtonHighlight: index = COLOR_3DHILIGHT; break;
    case Colour::Kind::ButtonLight: index = COLOR_3DLIGHT; break;
    case Colour::Kind::ButtonFace:
    case Colour::Kind::Fixed: break;
  }
  const COLORREF c = GetSysColor(index);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

void PlatformFrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  const std::wstring wideTitle = WidenOr(title, L"");
  const std::wstring wideMessage = WidenOr(message, kNoText);
  MessageBoxW(GetActiveWindow(), wideMessage.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void PlatformFrontEnd::EndAfterError() noexcept { std::exit(EXIT_FAILURE); }

}  // namespace quorvel::win32
