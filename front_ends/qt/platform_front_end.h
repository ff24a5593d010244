#pragma once

#include "window/front_end.h"

namespace quorvel {

// The front end on Qt Widgets: the window of form_widget.h, the application palette's colours,
// Qt's message box. Needs a QApplication for every call.
class QtFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) override;
  Rgb DesktopColour(Colour::Kind kind) const override;
  void ShowErrorBox(std::string_view title, std::string_view message) noexcept override;
  void EndAfterError() noexcept override;
};

}  // namespace quorvel
