#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "window/design_table.h"
#include "window/form1.h"
#include "window/front_end.h"

namespace quorvel {

class NewsAnnouncer;

// The FormWindow on Qt: a top-level widget whose children are the controls.
class FormWidget final : public FormWindow {
 public:
  explicit FormWidget(const FormDesign& design);
  FormWidget(const FormWidget&) = delete;
  FormWidget& operator=(const FormWidget&) = delete;

  void AddLabel(Label& label) override;
  void AddButton(PushButton& button) override;
  void Show() override { widget_->show(); }
  void SetDesktopColoursHandler(std::function<void()> handler) override;
  void Announce(std::string_view news) override;
  // Orca speaks a focused check box's new state.
  bool ReadersSpeakFocusedState() const override { return true; }
  void SetKeyboard(KeyboardInput& keyboard) override;

  QWidget& Widget() { return *widget_; }

 private:
  void ApplyPalette();  // the application's palette with the window's own colours

  FormDesign design_;
  std::unique_ptr<QWidget> widget_;
  NewsAnnouncer* news_ = nullptr;  // a child of the widget
  QWidget* reset_ = nullptr;       // RESET's widget, a child of the widget
};

// The top-level widget of a card window of the Qt front end.
inline QWidget& WidgetOf(Form1& form) { return static_cast<FormWidget&>(form.Window()).Widget(); }

}  // namespace quorvel
