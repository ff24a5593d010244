#include "front_ends/web/platform_front_end.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "midend/reader_items.h"
#include "midend/handler_errors.h"
#include "midend/twips.h"
#include "front_ends/web/web_fonts.h"

namespace quorvel::web {
namespace {

FormView* current = nullptr;

// The page's colour for one of the desktop's edge colours (page.css names them).
std::string_view CssColourOf(Colour::Kind kind) {
  switch (kind) {
    case Colour::Kind::ButtonShadow: return "var(--edge-shadow)";
    case Colour::Kind::ButtonDarkShadow: return "var(--edge-dark-shadow)";
    case Colour::Kind::ButtonHighlight: return "var(--edge-highlight)";
    case Colour::Kind::ButtonLight: return "var(--edge-light)";
    case Colour::Kind::ButtonText: return "ButtonText";
    case Colour::Kind::ButtonFace:
    case Colour::Kind::Fixed: break;
  }
  return "ButtonFace";
}

// The edge's lines as inset shadows, one pixel each, the first on top: the outer ones, then
// the inner ones.
std::string EdgeLines(const EdgeColours& edge) {
  std::string css = "inset -1px -1px 0 ";
  css += CssColourOf(edge.outerBottomRight);
  css += ", inset 1px 1px 0 ";
  css += CssColourOf(edge.outerTopLeft);
  css += ", inset -2px -2px 0 ";
  css += CssColourOf(edge.innerBottomRight);
  css += ", inset 2px 2px 0 ";
  css += CssColourOf(edge.innerTopLeft);
  return css;
}

}  // namespace

LabelControl::LabelControl(int id, ControlSource& label) : id_(id), label_(label) {
  const ResolvedControl control = Resolved();
  const PixelRect& r = control.rect;
  const WebFont font = ControlFont(*control.design);
  const std::string css = font.Css();
  quorvel_page_label(id, r.left, r.top, r.Width(), r.Height(), control.alignment == Alignment::Left ? 1 : 0,
                     control.visible ? 1 : 0, css.data(), css.size(), control.readingIndex);
  quorvel_page_line_height(id, LineHeight(font));
  const std::string edge = EdgeLines(control.edgeColours);
  quorvel_page_edge_lines(id, edge.data(), edge.size());
  if (font.stretch != 100) quorvel_page_stretch(id, font.stretch / 100.0);
  Paint();
  Name();
}

void LabelControl::Changed(LabelChanges changes) {
  if (changes.looks) Paint();
  // The focused number is the card's one stop of the page's Tab order, and holds its focus.
  if (changes.focus) quorvel_page_focus_mark(id_, Resolved().focusMark ? 1 : 0);
  if (changes.name || changes.mark) Name();
}

void LabelControl::Paint() {
  const ResolvedControl control = Resolved();
  quorvel_page_paint(id_, page::Packed(control.back.rgb), page::Packed(control.fore.rgb), control.edge ? 1 : 0);
}

void LabelControl::Name() {
  const ResolvedControl control = Resolved();
  quorvel_page_caption(id_, control.caption.data(), control.caption.size());
  const ReaderItem& item = control.reader;
  if (!item.shown) return;
  // ARIA names no actions: the browser gives a check box its own (a click), which marks it.
  const int role = item.role == AccessibleRole::CheckBox ? 0 : 1;
  quorvel_page_accessible(id_, role, item.name.data(), item.name.size(), item.checked ? 1 : 0);
}

ButtonControl::ButtonControl(int id, ControlSource& button) : id_(id), button_(button) {
  const ResolvedControl control = button.Resolved(kUsualDpi);
  const PixelRect& r = control.rect;
  const std::string css = ControlFont(*control.design).Css();
  quorvel_page_button(id, r.left, r.top, r.Width(), r.Height(), control.caption.data(), control.caption.size(),
                      css.data(), css.size(), control.readingIndex);
}

FormView::FormView(const FormDesign& design, FrontEnd& frontEnd) : frontEnd_(frontEnd) {
  quorvel_page_form(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight), page::Packed(design.back),
                    design.title.data(), design.title.size());
  current = this;
}

FormView::~FormView() {
  if (current == this) current = nullptr;
}

FormView* FormView::Current() { return current; }

// Each control is appended in front of the ones before it.
LabelView& FormView::AddLabel(ControlSource& label) {
  const int id = static_cast<int>(labels_.size());
  return *labels_.emplace_back(std::make_unique<LabelControl>(id, label));
}

ButtonView& FormView::AddButton(ControlSource& button) {
  buttonId_ = 1000;
  button_ = std::make_unique<ButtonControl>(buttonId_, button);
  return *button_;
}

void FormView::SetKeyboard(KeyboardInput& keyboard) {
  keyboard_ = &keyboard;
  for (std::size_t id = 0; id < labels_.size(); ++id) {
    const ControlDesign& design = *labels_[id]->Resolved().design;
    if (IsCellElement(design.role) && design.index == keyboard.Position()) quorvel_page_tab_stop(static_cast<int>(id));
  }
}

bool FormView::KeyDown(int key, bool repeat) {
  if (keyboard_ == nullptr || key < 0 || key > static_cast<int>(Key::Enter)) return false;
  bool taken = false;
  InvokeHandler([&] { taken = keyboard_->KeyDown(static_cast<Key>(key), repeat); }, frontEnd_);
  return taken;
}

void FormView::FocusArrived(int control) {
  if (keyboard_ == nullptr) return;
  InvokeHandler(
      [&] {
        if (control == buttonId_) {
          keyboard_->FocusArrived(FocusStop::Reset);
        } else if (control >= 0 && control < static_cast<int>(labels_.size())) {
          const ControlDesign& design = *labels_[static_cast<std::size_t>(control)]->Resolved().design;
          if (IsCellElement(design.role)) keyboard_->CellFocusArrived(design.index);
        }
      },
      frontEnd_);
}

void FormView::Deliver(int control) {
  InvokeHandler([&] { DeliverNow(control); }, frontEnd_);
}

void FormView::DeliverNow(int control) {
  if (control == buttonId_) {
    button_->Source().Click();
    return;
  }
  if (control < 0 || control >= static_cast<int>(labels_.size())) return;
  labels_[static_cast<std::size_t>(control)]->Source().Click();
}

bool FormView::DeliverPointer(page::Input input, PixelPoint point) {
  bool taken = false;
  if (pointer_ == nullptr) return taken;
  InvokeHandler(
      [&] {
        switch (input) {
          case page::Input::Press: taken = pointer_->Press(point, kUsualDpi); break;
          case page::Input::Release: pointer_->Release(point, kUsualDpi); break;
          case page::Input::Cancel: pointer_->CancelPress(); break;
          case page::Input::Click: break;
        }
      },
      frontEnd_);
  return taken;
}

void FormView::ReportError(const char* what) noexcept { ReportHandlerError(what, frontEnd_); }

void FormView::DesktopColoursChanged() {
  if (desktopColours_) InvokeHandler(desktopColours_, frontEnd_);
}

std::unique_ptr<FormWindow> PlatformFrontEnd::CreateFormWindow(const FormDesign& design) {
  return std::make_unique<FormView>(design, *this);
}

Rgb PlatformFrontEnd::DesktopColour(Colour::Kind kind) const {
  return page::Unpacked(quorvel_page_system_colour(kind == Colour::Kind::ButtonText ? 1 : 0));
}

void PlatformFrontEnd::ShowErrorBox(std::string_view title, std::string_view message) noexcept {
  quorvel_page_error_box(title.data(), title.size(), message.data(), message.size());
}

// A page cannot end itself: the card takes no more input, and the error box stays.
void PlatformFrontEnd::EndAfterError() noexcept { quorvel_page_end(); }

}  // namespace quorvel::web

// The page's input entry for a click with no pointer (a screen reader's, the keyboard's) of a
// control, and RESET's every click.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_input(int control) {
  if (quorvel::web::FormView* form = quorvel::web::FormView::Current()) form->Deliver(control);
}

// The page's pointer entry: the left button's press, release or cancelled press at a point of
// the card in CSS pixels. 1 when the card window took the press.
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_pointer(int input, int x, int y) {
  quorvel::web::FormView* form = quorvel::web::FormView::Current();
  return form != nullptr && form->DeliverPointer(static_cast<quorvel::web::page::Input>(input), {x, y}) ? 1 : 0;
}

// A key pressed in the page while one of its controls has the focus: 1 when the card window
// took it, and the page then gives it to nothing else.
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_key(int key, int repeat) {
  quorvel::web::FormView* form = quorvel::web::FormView::Current();
  return form != nullptr && form->KeyDown(key, repeat != 0) ? 1 : 0;
}

// The page's focus went to a control (by Tab, or a screen reader's browse mode).
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_focus(int control) {
  if (quorvel::web::FormView* form = quorvel::web::FormView::Current()) form->FocusArrived(control);
}

namespace {
// Where the page writes the text of a failure before it reports it: a room of the program's own,
// so that the page needs none of the runtime's string helpers, whose names differ between
// emscripten releases. Its last byte ends the text.
std::array<char, 513> toolkitErrorText{};
constexpr int kToolkitErrorRoom = static_cast<int>(toolkitErrorText.size()) - 1;
}  // namespace

// The room for a failure's text (page_library.js writes at most its size, in UTF-8).
extern "C" EMSCRIPTEN_KEEPALIVE char* quorvel_toolkit_error_room() { return toolkitErrorText.data(); }
extern "C" EMSCRIPTEN_KEEPALIVE int quorvel_toolkit_error_room_size() { return kToolkitErrorRoom; }

// A DOM operation failed (page_library.js), its text the first `length` bytes of the room: the
// toolkit reports an error, which stops the handler that called it. Built without exceptions,
// the error is reported here, and the page then stops the handler.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_toolkit_error(int length) {
  toolkitErrorText[static_cast<std::size_t>(std::clamp(length, 0, kToolkitErrorRoom))] = '\0';
#if defined(__cpp_exceptions)
  throw std::runtime_error(toolkitErrorText.data());
#else
  if (quorvel::web::FormView* form = quorvel::web::FormView::Current()) form->ReportError(toolkitErrorText.data());
#endif
}

// The browser's colour scheme changed: the labels that keep desktop colours take the new ones.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_desktop_colours_changed() {
  if (quorvel::web::FormView* form = quorvel::web::FormView::Current()) form->DesktopColoursChanged();
}
