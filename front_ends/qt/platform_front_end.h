#pragma once

#include "midend/front_end.h"

namespace quorvel::qt {

// The front end on Qt Widgets: the window of form_view.h, the application palette's colours,
// Qt's message box. Needs a QApplication for every call.
class PlatformFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) override;
  Rgb DesktopColour(Colour::Kind kind) const override;
  void ShowErrorBox(std::string_view title, std::string_view message) noexcept override;
  void EndAfterError() noexcept override;
};

}  // namespace quorvel::qt
