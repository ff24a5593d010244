#include "tests/support/null_front_end.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace quorvel::testing {

void NullLabelView::Changed(LabelChanges changes) {
  told_.push_back(changes);
  frontEnd_.Record({.kind = NullEvent::Kind::LabelChanged, .label = &label_, .changes = changes});
  // A toolkit gives a marked cell the keyboard focus, taking it from the button.
  if (changes.focus && frontEnd_.window_ != nullptr) {
    NullFormWindow& window = *frontEnd_.window_;
    if (label_.HasFocusMark()) {
      window.focusCell_ = &label_;
      window.focus_ = nullptr;
    } else if (window.focusCell_ == &label_) {
      window.focusCell_ = nullptr;
    }
  }
}

int NullLabelView::Repaints() const {
  return static_cast<int>(std::count_if(told_.begin(), told_.end(), [](const LabelChanges& c) { return c.looks; }));
}

int NullLabelView::NameChanges() const {
  return static_cast<int>(std::count_if(told_.begin(), told_.end(), [](const LabelChanges& c) { return c.name; }));
}

int NullLabelView::MarkChanges() const {
  return static_cast<int>(std::count_if(told_.begin(), told_.end(), [](const LabelChanges& c) { return c.mark; }));
}

void NullButtonView::TakeFocus() {
  window_.focus_ = &button_;
  window_.focusCell_ = nullptr;
  window_.frontEnd_.Record({.kind = NullEvent::Kind::Focus});
}

const ControlDesign& NullControl::Design() const {
  return label != nullptr ? label->Model().Design() : button->Model().Design();
}

NullFormWindow::~NullFormWindow() {
  if (frontEnd_.window_ == this) frontEnd_.window_ = nullptr;
}

void NullFormWindow::AddLabel(Label& label) {
  auto& view = labels_.emplace_back(std::make_unique<NullLabelView>(label, frontEnd_));
  label.AttachView(*view);
  backToFront_.push_back({.label = view.get()});
}

void NullFormWindow::AddButton(PushButton& button) {
  auto& view = buttons_.emplace_back(std::make_unique<NullButtonView>(button, *this));
  button.AttachView(*view);
  backToFront_.push_back({.button = view.get()});
}

void NullFormWindow::Show() {
  ++shows_;
  frontEnd_.Record({.kind = NullEvent::Kind::Show});
}

void NullFormWindow::Announce(std::string_view news) {
  news_.emplace_back(news);
  frontEnd_.Record({.kind = NullEvent::Kind::Announce, .text = std::string(news)});
}

std::vector<NullControl> NullFormWindow::FrontToBack() const {
  return {backToFront_.rbegin(), backToFront_.rend()};
}

NullLabelView& NullFormWindow::ViewOf(const Label& label) const {
  for (const auto& view : labels_) {
    if (&view->Model() == &label) return *view;
  }
  throw std::logic_error("the label is not on this window");
}

std::optional<NullControl> NullFormWindow::ControlAt(int x, int y, int dpi) const {
  for (auto it = backToFront_.rbegin(); it != backToFront_.rend(); ++it) {
    const ControlDesign& design = it->Design();
    const PixelRect r = ToPixels(design.rect, dpi);
    if (design.visible && x >= r.left && x < r.right && y >= r.top && y < r.bottom) return *it;
  }
  return std::nullopt;
}

// The control under the pointer takes the press and the release, as a toolkit gives them to
// the widget under the pointer; a label that takes no clicks lets them pass to the window.
void NullFormWindow::ClickAt(int x, int y, int dpi) {
  const std::optional<NullControl> control = ControlAt(x, y, dpi);
  if (!control) return;
  if (control->button != nullptr) {
    if (keyboard_ != nullptr) keyboard_->FocusArrived(FocusStop::Reset);
    control->button->Model().Click();
  } else {
    ClickLabel(control->label->Model());
  }
}

void NullFormWindow::PressActivationKey() {
  if (focus_ != nullptr) focus_->Click();
}

void NullFormWindow::PressKey(Key key, int repeats) {
  for (int i = 0; i <= repeats; ++i) {
    const bool taken = keyboard_ != nullptr && keyboard_->KeyDown(key, i > 0);
    // A toolkit's button clicks on Space's release, never on its repeats.
    if (!taken && key == Key::Space && i == 0 && focus_ != nullptr) focus_->Click();
  }
}

std::unique_ptr<FormWindow> NullFrontEnd::CreateFormWindow(const FormDesign& design) {
  auto window = std::make_unique<NullFormWindow>(design, *this);
  window_ = window.get();
  return window;
}

Rgb NullFrontEnd::DesktopColour(Colour::Kind kind) const {
  return kind == Colour::Kind::ButtonText ? buttonText_ : buttonFace_;
}

void NullFrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  errorBoxes_.push_back({std::string(title), std::string(message)});
  Record({.kind = NullEvent::Kind::ErrorBox, .text = std::string(message)});
}

void NullFrontEnd::EndAfterError() noexcept {
  ++ends_;
  Record({.kind = NullEvent::Kind::EndAfterError});
}

void NullFrontEnd::SetDesktopColour(Colour::Kind kind, Rgb colour) {
  (kind == Colour::Kind::ButtonText ? buttonText_ : buttonFace_) = colour;
}

void NullFrontEnd::ChangeDesktopColours(Rgb buttonFace, Rgb buttonText) {
  buttonFace_ = buttonFace;
  buttonText_ = buttonText;
  if (window_ != nullptr && window_->desktopColours_) window_->desktopColours_();
}

NullFormWindow& NullFrontEnd::Window() const {
  if (window_ == nullptr) throw std::logic_error("no window lives");
  return *window_;
}

std::optional<InstalledFace> NullFontMeasure::Installed(std::string_view name, int weight) const {
  for (const FaceAlias& alias : aliases_) {
    if (alias.asked == name) return InstalledFace{std::string(alias.face), alias.weight};
  }
  for (const MeasuredFace& face : faces_) {
    if (face.name == name && face.weight == weight) return InstalledFace{std::string(name), weight};
  }
  return std::nullopt;
}

namespace {

const MeasuredText* Recorded(const MeasuredFace& face, std::string_view text) {
  for (const MeasuredText& measured : face.texts) {
    if (measured.text == text) return &measured;
  }
  return nullptr;
}

// `text` from the recorded face at its own size: whole, or character by character.
std::optional<CaptionExtent> AtRecordedSize(const MeasuredFace& face, std::string_view text) {
  if (const MeasuredText* whole = Recorded(face, text)) return whole->extent;
  CaptionExtent extent{0, 0, 0, 0, 0};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const MeasuredText* one = Recorded(face, text.substr(at, 1));
    if (one == nullptr) return std::nullopt;
    const CaptionExtent& e = one->extent;
    if (at == 0) {
      extent = {0, e.inkLeft, e.inkRight, e.inkBottom, e.inkTop};
    } else {
      extent.inkLeft = std::min(extent.inkLeft, extent.advance + e.inkLeft);
      extent.inkRight = std::max(extent.inkRight, extent.advance + e.inkRight);
      extent.inkBottom = std::max(extent.inkBottom, e.inkBottom);
      extent.inkTop = std::min(extent.inkTop, e.inkTop);
    }
    extent.advance += e.advance;
  }
  return extent;
}

}  // namespace

CaptionExtent NullFontMeasure::Measure(const FaceChoice& face, int pixelSize, std::string_view text) const {
  for (const MeasuredFace& measured : faces_) {
    if (measured.name != face.name || measured.weight != face.weight) continue;
    const std::optional<CaptionExtent> recorded = AtRecordedSize(measured, text);
    if (!recorded) continue;
    const double scale = static_cast<double>(pixelSize) / measured.pixelSize;
    const double across = scale * face.stretch / 100.0;
    return {recorded->advance * across, recorded->inkLeft * across, recorded->inkRight * across,
            recorded->inkBottom * scale, recorded->inkTop * scale};
  }
  throw std::logic_error("no measure of \"" + std::string(text) + "\" in " + face.name);
}

}  // namespace quorvel::testing
