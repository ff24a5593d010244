#pragma once

// A front end with no toolkit, for tests: it keeps in memory what a front end would show (the
// window's controls in their stacking order, what each label was told, the focus, the news,
// the error box) and delivers input as a front end does: the mouse as points to the card
// window's pointer, the button's clicks and screen readers' presses to the control's Click.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "midend/colour.h"
#include "midend/design_table.h"
#include "midend/display_scale.h"
#include "midend/font_measure.h"
#include "midend/front_end.h"
#include "midend/label.h"
#include "midend/push_button.h"
#include "midend/twips.h"

namespace quorvel::testing {

class NullFrontEnd;

// What one label was told since it was added (or since Forget): each LabelChanges in order.
class NullLabelView final : public LabelView {
 public:
  NullLabelView(ControlSource& label, NullFrontEnd& frontEnd) : label_(label), frontEnd_(frontEnd) {}
  NullLabelView(const NullLabelView&) = delete;
  NullLabelView& operator=(const NullLabelView&) = delete;
  ~NullLabelView() = default;

  void Changed(LabelChanges changes) override;

  const ControlSource& Source() const { return label_; }
  ResolvedControl Resolved() const { return label_.Resolved(kUsualDpi); }
  const std::vector<LabelChanges>& Told() const { return told_; }
  int Repaints() const;     // changes with `looks`
  int NameChanges() const;  // changes with `name`
  int MarkChanges() const;  // changes with `mark`
  void Forget() { told_.clear(); }

 private:
  ControlSource& label_;
  NullFrontEnd& frontEnd_;
  std::vector<LabelChanges> told_;
};

class NullFormWindow;

// The push button's view: it gives the window the focus when told.
class NullButtonView final : public ButtonView {
 public:
  NullButtonView(ControlSource& button, NullFormWindow& window) : button_(button), window_(window) {}
  NullButtonView(const NullButtonView&) = delete;
  NullButtonView& operator=(const NullButtonView&) = delete;
  ~NullButtonView() = default;

  void TakeFocus() override;
  ControlSource& Source() const { return button_; }

 private:
  ControlSource& button_;
  NullFormWindow& window_;
};

// One control as the window holds it: a label's view, or the button's.
struct NullControl {
  NullLabelView* label = nullptr;
  NullButtonView* button = nullptr;
  ResolvedControl Resolved() const;
  const ControlDesign& Design() const { return *Resolved().design; }
};

// Something the window or the front end was asked to do, in the order asked.
struct NullEvent {
  enum class Kind { LabelChanged, Focus, Show, Announce, ErrorBox, EndAfterError };
  Kind kind;
  const ControlSource* label = nullptr;  // for LabelChanged
  LabelChanges changes{};        // for LabelChanged
  std::string text{};            // for Announce and ErrorBox
};

class NullFormWindow final : public FormWindow {
 public:
  NullFormWindow(const FormDesign& design, NullFrontEnd& frontEnd) : design_(design), frontEnd_(frontEnd) {}
  NullFormWindow(const NullFormWindow&) = delete;
  NullFormWindow& operator=(const NullFormWindow&) = delete;
  ~NullFormWindow() override;

  LabelView& AddLabel(ControlSource& label) override;
  ButtonView& AddButton(ControlSource& button) override;
  void Show() override;
  void SetDesktopColoursHandler(std::function<void()> handler) override { desktopColours_ = std::move(handler); }
  void Announce(std::string_view news) override;
  bool ReadersSpeakFocusedState() const override { return readersSpeakFocusedState_; }
  void SetReadersSpeakFocusedState(bool speak) { readersSpeakFocusedState_ = speak; }
  void SetKeyboard(KeyboardInput& keyboard) override { keyboard_ = &keyboard; }
  void SetPointer(PointerInput& pointer) override { pointer_ = &pointer; }

  const FormDesign& Design() const { return design_; }
  // The controls, entry 0 in front of all others.
  std::vector<NullControl> FrontToBack() const;
  NullLabelView& ViewOf(const ControlSource& label) const;  // fails the test when the label is not here
  int Shows() const { return shows_; }
  // The control with the focus: the button once it took it, else none.
  const ControlSource* Focus() const { return focus_; }
  // The cell with the focus, as its focus mark tells the window: the last one marked, if any.
  const ControlSource* CellFocus() const { return focusCell_; }
  const std::vector<std::string>& News() const { return news_; }

  // The left button at a point of the client area (pixels at `dpi`), as a toolkit delivers it:
  // on the button to the button itself, elsewhere to the card window's pointer. True when a
  // press was taken.
  bool PressAt(int x, int y, int dpi = kUsualDpi);
  void ReleaseAt(int x, int y, int dpi = kUsualDpi);
  // Another window took the pointer during a press.
  void CancelPress();
  // A press and its release at one point; a click on the button gives it the focus first, as
  // a button's click does.
  void ClickAt(int x, int y, int dpi = kUsualDpi);
  // Space, Return or Enter: the button with the focus clicks; without the focus, nothing.
  void PressActivationKey();
  // A key pressed, as a toolkit delivers it: to the card window's keyboard, and what that does
  // not take to the toolkit's own handling (Space on the focused button clicks it, once). A held
  // key is its press, then `repeats` repeats.
  void PressKey(Key key, int repeats = 0);
  // The toolkit gives the number at `index` the focus itself, as a screen reader's browse mode may.
  void FocusCell(CellIndex index) {
    if (keyboard_ != nullptr) keyboard_->CellFocusArrived(index);
  }

 private:
  friend class NullButtonView;
  friend class NullLabelView;
  friend class NullFrontEnd;

  const FormDesign& design_;
  NullFrontEnd& frontEnd_;
  std::vector<std::unique_ptr<NullLabelView>> labels_;
  std::vector<std::unique_ptr<NullButtonView>> buttons_;
  std::vector<NullControl> backToFront_;
  PointerInput* pointer_ = nullptr;
  bool buttonPressed_ = false;
  std::function<void()> desktopColours_;
  int shows_ = 0;
  ControlSource* focus_ = nullptr;
  const ControlSource* focusCell_ = nullptr;
  std::vector<std::string> news_;
  KeyboardInput* keyboard_ = nullptr;
  bool readersSpeakFocusedState_ = true;
};

// The front end: colours the test sets, an error box that records, an end that does not end.
class NullFrontEnd final : public FrontEnd {
 public:
  struct ErrorBox {
    std::string title;
    std::string message;
  };

  NullFrontEnd() = default;
  NullFrontEnd(const NullFrontEnd&) = delete;
  NullFrontEnd& operator=(const NullFrontEnd&) = delete;
  ~NullFrontEnd() = default;

  std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) override;
  Rgb DesktopColour(Colour::Kind kind) const override;
  void ShowErrorBox(std::string_view title, std::string_view message) noexcept override;
  void EndAfterError() noexcept override;

  // The desktop's colours from now on; they reach the window only by ChangeDesktopColours.
  void SetDesktopColour(Colour::Kind kind, Rgb colour);
  // A new colour scheme: the colours set, then the window's handler, as a front end calls it.
  void ChangeDesktopColours(Rgb buttonFace, Rgb buttonText);

  // The window last created, while it lives.
  NullFormWindow& Window() const;
  const std::vector<ErrorBox>& ErrorBoxes() const { return errorBoxes_; }
  int EndsAfterError() const { return ends_; }
  // Everything asked of the window and the front end, in order.
  const std::vector<NullEvent>& Events() const { return events_; }

  static constexpr Rgb kDefaultButtonFace{240, 240, 240};
  static constexpr Rgb kDefaultButtonText{0, 0, 0};

 private:
  friend class NullFormWindow;
  friend class NullButtonView;
  friend class NullLabelView;
  void Record(NullEvent event) { events_.push_back(std::move(event)); }

  Rgb buttonFace_ = kDefaultButtonFace;
  Rgb buttonText_ = kDefaultButtonText;
  NullFormWindow* window_ = nullptr;
  std::vector<ErrorBox> errorBoxes_;
  int ends_ = 0;
  std::vector<NullEvent> events_;
};

// One text as a toolkit measured it (captions.h's CaptionExtent, in pixels).
struct MeasuredText {
  std::string_view text;
  CaptionExtent extent;
};

// A face's texts measured at one size: single characters, and whole captions.
struct MeasuredFace {
  std::string_view name;
  int weight;
  int pixelSize;
  std::vector<MeasuredText> texts;
};

// A name the toolkit answers with another face (a page's shipped face for a design family).
struct FaceAlias {
  std::string_view asked;
  std::string_view face;
  int weight;
};

// The caption fit's two questions answered from measured tables: a face is installed where
// the table has it (at its recorded weight); a text is its recorded extent where it was
// measured whole, otherwise its characters set one after the other by their advances. Other
// sizes scale the recorded extents, and a stretch scales them across, as outlines scale.
class NullFontMeasure final : public FontMeasure {
 public:
  explicit NullFontMeasure(std::vector<MeasuredFace> faces, std::vector<FaceAlias> aliases = {})
      : faces_(std::move(faces)), aliases_(std::move(aliases)) {}

  std::optional<InstalledFace> Installed(std::string_view name, int weight) const override;
  CaptionExtent Measure(const FaceChoice& face, int pixelSize, std::string_view text) const override;

 private:
  std::vector<MeasuredFace> faces_;
  std::vector<FaceAlias> aliases_;
};

// Input as the mouse and keyboard make it.
// A click on a label: a press on it, released inside it.
inline void ClickLabel(Label& label) {
  label.Press();
  label.Release(true);
}
// A press on a label, released outside it.
inline void PressAndReleaseOutside(Label& label) {
  label.Press();
  label.Release(false);
}
// RESET clicked, by the mouse or by Space, Return or Enter while it has the focus.
inline void ClickButton(PushButton& button) { button.Click(); }

}  // namespace quorvel::testing
