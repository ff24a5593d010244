#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "midend/design_table.h"
#include "midend/front_end.h"

namespace quorvel::qt {

class NewsAnnouncer;

// The FormWindow on Qt: a top-level widget whose children are the controls.
class FormView final : public FormWindow {
 public:
  explicit FormView(const FormDesign& design);
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  LabelView& AddLabel(ControlSource& label) override;
  ButtonView& AddButton(ControlSource& button) override;
  void Show() override { widget_->show(); }
  void SetDesktopColoursHandler(std::function<void()> handler) override;
  void Announce(std::string_view news) override;
  // Orca speaks a focused check box's new state.
  bool ReadersSpeakFocusedState() const override { return true; }
  void SetKeyboard(KeyboardInput& keyboard) override;
  // The labels let the mouse pass to the window, which hands its points to the pointer.
  void SetPointer(PointerInput& pointer) override;

  QWidget& Widget() { return *widget_; }

 private:
  void ApplyPalette();  // the application's palette with the window's own colours

  FormDesign design_;
  std::unique_ptr<QWidget> widget_;
  NewsAnnouncer* news_ = nullptr;  // a child of the widget
  QWidget* reset_ = nullptr;       // RESET's widget, a child of the widget
};

}  // namespace quorvel::qt
