/*
 * Records, in memory, what the card window asks of its window and views, and turns a test's mouse
 * and key calls into calls on the registered handlers or the button's Click. Views, window and
 * front end append to one event list held by the front end, so order across objects is kept. Focus
 * is shared state: a marked cell and the button displace each other. Text measuring stands apart
 * and works only from the tables it was given.
 */
#include "tests/support/null_front_end.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace quorvel::testing {

void NullLabelView::Changed(LabelChanges changes) {
  told_.push_back(changes);
  frontEnd_.Record({.kind = NullEvent::Kind::LabelChanged, .label = &label_, .changes = changes});
  // A toolkit gives a marked cell the keyboard focus, taking it from the button.
  if (changes.focus && frontEnd_.window_ != nullptr) {
    NullFormWindow& window = *frontEnd_.window_;
    // The mark is read from the label after the change, since the change itself says only that
    // focus was touched, not whether it was gained or lost.
    if (Resolved().focusMark) {
      window.focusCell_ = &label_;
      window.focus_ = nullptr;
    } else if (window.focusCell_ == &label_) {
      // Only the cell holding the focus may clear it. If cell 4 reports its mark before cell 3
      // reports losing its own, the late report leaves the focus on 4.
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

ResolvedControl NullControl::Resolved() const {
  // Relies on one of the two pointers being set, as AddLabel and AddButton do.
  return label != nullptr ? label->Resolved() : button->Source().Resolved(kUsualDpi);
}

NullFormWindow::~NullFormWindow() {
  // A newer window may already have taken this pointer, and must keep it when an older one dies.
  if (frontEnd_.window_ == this) frontEnd_.window_ = nullptr;
}

LabelView& NullFormWindow::AddLabel(ControlSource& label) {
  // Each view has its own allocation, so the returned reference and the pointer in backToFront_
  // stay valid when the vector grows.
  auto& view = labels_.emplace_back(std::make_unique<NullLabelView>(label, frontEnd_));
  backToFront_.push_back({.label = view.get()});
  return *view;
}

ButtonView& NullFormWindow::AddButton(ControlSource& button) {
  auto& view = buttons_.emplace_back(std::make_unique<NullButtonView>(button, *this));
  backToFront_.push_back({.button = view.get()});
  return *view;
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
  // Controls added as A, B, C come back as C, B, A.
  return {backToFront_.rbegin(), backToFront_.rend()};
}

NullLabelView& NullFormWindow::ViewOf(const ControlSource& label) const {
  for (const auto& view : labels_) {
    if (&view->Source() == &label) return *view;
  }
  throw std::logic_error("the label is not on this window");
}

// The button is a toolkit's own control at its rectangle: it takes the presses there itself,
// and clicks on the release over it. Every other press goes to the card window as a point.
bool NullFormWindow::PressAt(int x, int y, int dpi) {
  for (const auto& button : buttons_) {
    const ResolvedControl r = button->Source().Resolved(dpi);
    if (r.visible && Contains(r.rect, {x, y})) {
      // Remembers where the press began, so that the release is kept from the card window's
      // pointer even when it lands elsewhere.
      buttonPressed_ = true;
      return true;
    }
  }
  return pointer_ != nullptr && pointer_->Press({x, y}, dpi);
}

void NullFormWindow::ReleaseAt(int x, int y, int dpi) {
  // The flag is cleared before Click runs, so a handler that throws leaves no press pending. A
  // release off the button clicks nothing.
  if (std::exchange(buttonPressed_, false)) {
    for (const auto& button : buttons_) {
      if (!Contains(button->Source().Resolved(dpi).rect, {x, y})) continue;
      if (keyboard_ != nullptr) keyboard_->FocusArrived(FocusStop::Reset);
      button->Source().Click();
    }
    return;
  }
  if (pointer_ != nullptr) pointer_->Release({x, y}, dpi);
}

void NullFormWindow::CancelPress() {
  buttonPressed_ = false;
  if (pointer_ != nullptr) pointer_->CancelPress();
}

void NullFormWindow::ClickAt(int x, int y, int dpi) {
  PressAt(x, y, dpi);
  ReleaseAt(x, y, dpi);
}

// Goes straight to the button without asking the keyboard handler, unlike PressKey.
void NullFormWindow::PressActivationKey() {
  if (focus_ != nullptr) focus_->Click();
}

void NullFormWindow::PressKey(Key key, int repeats) {
  // The bound is inclusive because pass 0 is the press itself: repeats = 2 makes three KeyDown
  // calls, flagged false, true, true.
  for (int i = 0; i <= repeats; ++i) {
    const bool taken = keyboard_ != nullptr && keyboard_->KeyDown(key, i > 0);
    // A toolkit's button clicks on Space's release, never on its repeats.
    if (!taken && key == Key::Space && i == 0 && focus_ != nullptr) focus_->Click();
  }
}

std::unique_ptr<FormWindow> NullFrontEnd::CreateFormWindow(const FormDesign& design) {
  auto window = std::make_unique<NullFormWindow>(design, *this);
  // The caller owns the window; this bare pointer is cleared by the window's destructor.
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
  // Both colours are stored first, so a handler that asks for DesktopColour gets the new ones.
  if (window_ != nullptr && window_->desktopColours_) window_->desktopColours_();
}

NullFormWindow& NullFrontEnd::Window() const {
  if (window_ == nullptr) throw std::logic_error("no window lives");
  return *window_;
}

std::optional<InstalledFace> NullFontMeasure::Installed(std::string_view name, int weight) const {
  for (const FaceAlias& alias : aliases_) {
    // An alias answers for every weight asked and returns its own; the tables below need an exact
    // weight.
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
    // One unrecorded character makes the whole text unmeasurable here, and Measure then tries the
    // next matching table.
    if (one == nullptr) return std::nullopt;
    const CaptionExtent& e = one->extent;
    if (at == 0) {
      // The first character sets the ink edges outright; merging with the zeros would pull an edge
      // to 0 that the ink may not reach.
      extent = {0, e.inkLeft, e.inkRight, e.inkBottom, e.inkTop};
    } else {
      extent.inkLeft = std::min(extent.inkLeft, extent.advance + e.inkLeft);
      extent.inkRight = std::max(extent.inkRight, extent.advance + e.inkRight);
      extent.inkBottom = std::max(extent.inkBottom, e.inkBottom);
      extent.inkTop = std::min(extent.inkTop, e.inkTop);
    }
    // Added last, because the ink edges above are offset by the pen position before this
    // character. After an advance of 6, ink from 1 to 5 lies at 7 to 11.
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
    // Stretch is a percentage and acts on widths only. Recorded at 10 px and asked for 20 px at
    // stretch 50, an advance of 30 stays 30 while an inkBottom of 8 becomes 16.
    const double across = scale * face.stretch / 100.0;
    return {recorded->advance * across, recorded->inkLeft * across, recorded->inkRight * across,
            recorded->inkBottom * scale, recorded->inkTop * scale};
  }
  throw std::logic_error("no measure of \"" + std::string(text) + "\" in " + face.name);
}

}  // namespace quorvel::testing
