#pragma once

#include "midend/front_end.h"

namespace quorvel::win32 {

// The front end on the Windows API: the window of form_view.h, the desktop's system
// colours, the system's message box. Kept free of windows.h, so that the start-up, which sees
// the card's types, can make it.
class PlatformFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) override;
  Rgb DesktopColour(Colour::Kind kind) const override;
  void ShowErrorBox(std::string_view title, std::string_view message) noexcept override;
  // Ends the program at once: a handler that failed leaves the card half changed.
  void EndAfterError() noexcept override;
};

}  // namespace quorvel::win32
