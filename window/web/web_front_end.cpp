#include "window/web/web_front_end.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "window/reader_items.h"
#include "window/handler_errors.h"
#include "window/twips.h"
#include "window/web/web_fonts.h"

namespace quorvel {
namespace {

// The page's entries are plain C functions with no object to call on, so they reach the window
// through this pointer. While it is null, they drop what they are given.
FormPage* current = nullptr;

// CSS pixels are 96-dpi pixels: the design's rectangles at 96 dpi, whatever the device's scale.
PixelRect CssRect(const TwipsRect& rect) { return ToPixels(rect); }

}  // namespace

LabelElement::LabelElement(int id, Label& label) : id_(id), label_(label) {
  const ControlDesign& design = label.Design();
  const PixelRect r = CssRect(design.rect);
  const WebFont font = ControlFont(design);
  const std::string css = font.Css();
  quorvel_page_label(id, r.left, r.top, r.Width(), r.Height(), design.alignment == Alignment::Left ? 1 : 0,
                     design.visible ? 1 : 0, css.data(), css.size(), ReadingIndex(design));
  quorvel_page_line_height(id, LineHeight(font));
  if (font.stretch != 100) quorvel_page_stretch(id, font.stretch / 100.0);
  Paint();
  Name();
  label.AttachView(*this);
}

void LabelElement::Changed(LabelChanges changes) {
  if (changes.looks) Paint();
  // The focused number is the card's one stop of the page's Tab order, and holds its focus.
  if (changes.focus) quorvel_page_focus_mark(id_, label_.HasFocusMark() ? 1 : 0);
  if (changes.name || changes.mark) Name();
}

void LabelElement::Paint() {
  quorvel_page_paint(id_, page::Packed(label_.BackColor()), page::Packed(label_.ForeColor()),
                     label_.BorderStyle() == 1 ? 1 : 0);
}

void LabelElement::Name() {
  const std::string& caption = label_.Caption();
  quorvel_page_caption(id_, caption.data(), caption.size());
  const ReaderItem item = ReaderItemOf(label_);
  if (!item.shown) return;
  // ARIA names no actions: the browser gives a check box its own (a click), which marks it.
  const int role = item.role == AccessibleRole::CheckBox ? 0 : 1;
  quorvel_page_accessible(id_, role, item.name.data(), item.name.size(), item.checked ? 1 : 0);
}

ButtonElement::ButtonElement(int id, PushButton& button) : id_(id), button_(button) {
  const ControlDesign& design = button.Design();
  const PixelRect r = CssRect(design.rect);
  const std::string css = ControlFont(design).Css();
  quorvel_page_button(id, r.left, r.top, r.Width(), r.Height(), design.caption.data(), design.caption.size(),
                      css.data(), css.size(), ReadingIndex(design));
  button.AttachView(*this);
}

FormPage::FormPage(const FormDesign& design, FrontEnd& frontEnd) : frontEnd_(frontEnd) {
  quorvel_page_form(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight), page::Packed(design.back),
                    design.title.data(), design.title.size());
  current = this;
}

FormPage::~FormPage() {
  // If a newer window has taken over `current`, destroying this one must not clear it.
  if (current == this) current = nullptr;
}

FormPage* FormPage::Current() { return current; }

// Each control is appended in front of the ones before it.
void FormPage::AddLabel(Label& label) {
  // The number is the label's index in labels_, counted from 0, and DeliverNow() looks the label
  // up by it.
  const int id = static_cast<int>(labels_.size());
  labels_.push_back(std::make_unique<LabelElement>(id, label));
}

void FormPage::AddButton(PushButton& button) {
  // Kept clear of the label numbers: DeliverNow() tests for the button first, so a label numbered
  // 1000 would never get its input.
  buttonId_ = 1000;
  button_ = std::make_unique<ButtonElement>(buttonId_, button);
}

void FormPage::SetKeyboard(KeyboardInput& keyboard) {
  keyboard_ = &keyboard;
  for (std::size_t id = 0; id < labels_.size(); ++id) {
    const ControlDesign& design = labels_[id]->Model().Design();
    if (IsCellElement(design.role) && design.index == keyboard.Position()) quorvel_page_tab_stop(static_cast<int>(id));
  }
}

bool FormPage::KeyDown(int key, bool repeat) {
  if (keyboard_ == nullptr || key < 0 || key > static_cast<int>(Key::Enter)) return false;
  bool taken = false;
  InvokeHandler([&] { taken = keyboard_->KeyDown(static_cast<Key>(key), repeat); }, frontEnd_);
  return taken;
}

void FormPage::FocusArrived(int control) {
  if (keyboard_ == nullptr) return;
  InvokeHandler(
      [&] {
        if (control == buttonId_) {
          keyboard_->FocusArrived(FocusStop::Reset);
        } else if (control >= 0 && control < static_cast<int>(labels_.size())) {
          const ControlDesign& design = labels_[static_cast<std::size_t>(control)]->Model().Design();
          if (IsCellElement(design.role)) keyboard_->CellFocusArrived(design.index);
        }
      },
      frontEnd_);
}

void FormPage::Deliver(int control, page::Input input, bool inside) {
  InvokeHandler([&] { DeliverNow(control, input, inside); }, frontEnd_);
}

void FormPage::DeliverNow(int control, page::Input input, bool inside) {
  if (control == buttonId_) {
    if (input == page::Input::Click) button_->Model().Click();
    return;
  }
  if (control < 0 || control >= static_cast<int>(labels_.size())) return;
  Label& label = labels_[static_cast<std::size_t>(control)]->Model();
  switch (input) {
    case page::Input::Press: label.Press(); break;
    case page::Input::Release: label.Release(inside); break;
    case page::Input::Cancel: label.CancelPress(); break;
    case page::Input::Click: label.Click(); break;
  }
}

void FormPage::ReportError(const char* what) noexcept { ReportHandlerError(what, frontEnd_); }

void FormPage::DesktopColoursChanged() {
  // Calling an empty std::function throws, so a window without a handler skips the call.
  if (desktopColours_) InvokeHandler(desktopColours_, frontEnd_);
}

std::unique_ptr<FormWindow> WebFrontEnd::CreateFormWindow(const FormDesign& design) {
  return std::make_unique<FormPage>(design, *this);
}

Rgb WebFrontEnd::DesktopColour(Colour::Kind kind) const {
  return page::Unpacked(quorvel_page_system_colour(kind == Colour::Kind::ButtonText ? 1 : 0));
}

void WebFrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  quorvel_page_error_box(title.data(), title.size(), message.data(), message.size());
}

// A page cannot end itself: the card takes no more input, and the error box stays.
void WebFrontEnd::EndAfterError() noexcept { quorvel_page_end(); }

}  // namespace quorvel

// The page's one input entry: every press, release, cancelled press and click of a control.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_input(int control, int input, int inside) {
  // An `input` value outside the enum matches no case in DeliverNow() and does nothing.
  if (quorvel::FormPage* form = quorvel::FormPage::Current()) {
    form->Deliver(control, static_cast<quorvel::page::Input>(input), inside != 0);
  }
}

// A key pressed in the page while one of its controls has the focus: 1 when the card window
// took it, and the page then gives it to nothing else.
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_key(int key, int repeat) {
  quorvel::FormPage* form = quorvel::FormPage::Current();
  return form != nullptr && form->KeyDown(key, repeat != 0) ? 1 : 0;
}

// The page's focus went to a control (by Tab, or a screen reader's browse mode).
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_focus(int control) {
  if (quorvel::FormPage* form = quorvel::FormPage::Current()) form->FocusArrived(control);
}

namespace {
// Where the page writes the text of a failure before it reports it: a room of the program's own,
// so that the page needs none of the runtime's string helpers, whose names differ between
// emscripten releases.
std::array<char, 512> toolkitErrorText{};
}  // namespace

// The room for a failure's text (page_library.js writes at most its size, in UTF-8).
extern "C" EMSCRIPTEN_KEEPALIVE char* quorvel_toolkit_error_room() { return toolkitErrorText.data(); }
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_toolkit_error_room_size() { return static_cast<int>(toolkitErrorText.size()); }

// A DOM operation failed (page_library.js), its text the first `length` bytes of the room: the
// toolkit reports an error, which stops the handler that called it. Built without exceptions,
// the error is reported here, and the page then stops the handler.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_toolkit_error(int length) {
  const auto size = static_cast<int>(toolkitErrorText.size());
  const std::string what(toolkitErrorText.data(), static_cast<std::size_t>(std::clamp(length, 0, size)));
#if defined(__cpp_exceptions)
  throw std::runtime_error(what);
#else
  if (quorvel::FormPage* form = quorvel::FormPage::Current()) form->ReportError(what.c_str());
#endif
}

// The browser's colour scheme changed: the labels that keep desktop colours take the new ones.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_desktop_colours_changed() {
  if (quorvel::FormPage* form = quorvel::FormPage::Current()) form->DesktopColoursChanged();
}
