#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "midend/display_scale.h"
#include "midend/front_end.h"
#include "front_ends/web/page.h"

namespace quorvel::web {

// One label as an element of the page: an absolutely placed box at its rectangle as the card
// window resolves it in CSS pixels (96-dpi pixels), its caption in a child clipped to the
// caption area.
class LabelControl final : public LabelView {
 public:
  LabelControl(int id, ControlSource& label);
  void Changed(LabelChanges changes) override;
  ControlSource& Source() { return label_; }
  ResolvedControl Resolved() const { return label_.Resolved(kUsualDpi); }

 private:
  void Paint();
  void Name();

  int id_;
  ControlSource& label_;
};

// RESET as a real <button>: the page's own focus, keys and screen-reader press.
class ButtonControl final : public ButtonView {
 public:
  ButtonControl(int id, ControlSource& button);
  void TakeFocus() override { quorvel_page_focus(id_); }
  ControlSource& Source() { return button_; }

 private:
  int id_;
  ControlSource& button_;
};

// The window as the page: one box of the client area's size, the controls inside it.
class FormView final : public FormWindow {
 public:
  FormView(const FormDesign& design, FrontEnd& frontEnd);
  ~FormView() override;

  LabelView& AddLabel(ControlSource& label) override;
  ButtonView& AddButton(ControlSource& button) override;
  void Show() override { quorvel_page_show(); }
  void SetDesktopColoursHandler(std::function<void()> handler) override { desktopColours_ = std::move(handler); }
  void Announce(std::string_view news) override { quorvel_page_announce(news.data(), news.size()); }
  // Orca in Chromium does not speak a focused check box's new aria-checked: the news tells it.
  bool ReadersSpeakFocusedState() const override { return false; }
  void SetKeyboard(KeyboardInput& keyboard) override;
  void SetPointer(PointerInput& pointer) override { pointer_ = &pointer; }

  // A click with no pointer of a control, by its number, as the page's input entry delivers
  // it. An error that escapes the card window's own handling (its news told after a handler)
  // is handled as one in a handler.
  void Deliver(int control);
  // The left button at a point of the card (CSS pixels of its box), as the page's pointer entry
  // delivers it: true when the card window took a press, and the page holds the pointer for it.
  bool DeliverPointer(page::Input input, PixelPoint point);
  void DesktopColoursChanged();
  // An error the page met, reported as the card window reports an error in a handler.
  void ReportError(const char* what) noexcept;
  // A key pressed in the page (as keys.h numbers it) with a control focused; true when taken.
  bool KeyDown(int key, bool repeat);
  // The page moved its focus to a control itself (Tab, a screen reader's browse mode).
  void FocusArrived(int control);

  // The page's one window, while it exists.
  static FormView* Current();

 private:
  void DeliverNow(int control);

  FrontEnd& frontEnd_;
  std::vector<std::unique_ptr<LabelControl>> labels_;
  std::unique_ptr<ButtonControl> button_;
  int buttonId_ = -1;
  std::function<void()> desktopColours_;
  KeyboardInput* keyboard_ = nullptr;
  PointerInput* pointer_ = nullptr;
};

// The front end on the page: its elements, the browser's system colours, a dialog for errors.
class PlatformFrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) override;
  Rgb DesktopColour(Colour::Kind kind) const override;
  void ShowErrorBox(std::string_view title, std::string_view message) noexcept override;
  void EndAfterError() noexcept override;
};

}  // namespace quorvel::web
