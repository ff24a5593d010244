#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "card/card_types.h"
#include "midend/colour.h"
#include "midend/design_table.h"
#include "midend/keys.h"
#include "midend/resolved_control.h"
#include "midend/twips.h"

namespace quorvel {

// Everything a front end provides to the card window. The card window (form1.h) holds every
// rule; a front end measures text in its toolkit's fonts, paints, delivers clicks and keys,
// and hands the card window's news and states to its platform's accessibility layer.

// What a change to a label means for the front end.
struct LabelChanges {
  bool looks = false;  // what the label shows changed: repaint it
  bool name = false;   // its caption changed, and with it its accessible name
  bool mark = false;   // its border style changed: a cell's checked state
  bool focus = false;  // a cell's focus mark came or went: it has the keyboard focus, or lost it
};

// What a view reads of its control and may ask of it: the card window's decisions, not its
// state or its rules.
class ControlSource {
 public:
  // The control as it shows now, at `dpi`.
  virtual ResolvedControl Resolved(int dpi) const = 0;
  // A click with no pointer: a screen reader's press, or the platform button's own click. None
  // on a control that takes no clicks.
  virtual void Click() = 0;

 protected:
  ~ControlSource() = default;
};

// The front end's side of one label: told of every change, after it is made.
class LabelView {
 public:
  virtual void Changed(LabelChanges changes) = 0;

 protected:
  ~LabelView() = default;
};

// The front end's side of the push button.
class ButtonView {
 public:
  virtual void TakeFocus() = 0;

 protected:
  ~ButtonView() = default;
};

// What the window hands the card window of the keyboard.
class KeyboardInput {
 public:
  // A key pressed while the window has the keyboard focus, `repeat` for a held key's repeats.
  // True when the key was the card window's: the front end then gives it to nothing else.
  virtual bool KeyDown(Key key, bool repeat) = 0;
  // The toolkit moved the focus to a stop itself (a click on RESET, the browser's Tab).
  virtual void FocusArrived(FocusStop stop) = 0;
  // The toolkit gave the number at `index` the focus itself (a screen reader's browse mode).
  virtual void CellFocusArrived(CellIndex index) = 0;
  // The number that holds the card's focus, or takes it when the card does.
  virtual CellIndex Position() const = 0;

 protected:
  ~KeyboardInput() = default;
};

// What the window hands the card window of the mouse's left button, at points of the client
// area in pixels at `dpi`; presses on the push button are its own and never come here.
class PointerInput {
 public:
  // The button went down. True when the card window took the press: the front end then holds
  // the pointer for it until the release, wherever that is.
  virtual bool Press(PixelPoint point, int dpi) = 0;
  virtual void Release(PixelPoint point, int dpi) = 0;
  // The press ended with no release: another window took the pointer.
  virtual void CancelPress() = 0;

 protected:
  ~PointerInput() = default;
};

// The top-level window: the title, the client area's size and background and the standard
// resizable frame of `FormDesign`, first placed by the window system. Closing it ends the
// program's event loop.
class FormWindow {
 public:
  virtual ~FormWindow() = default;

  // Makes the control of a label as `label` resolves it, in front of every control added
  // before it, and returns its view, which the window owns. Its mouse input goes to the
  // pointer (SetPointer), a screen reader's press to label.Click().
  virtual LabelView& AddLabel(ControlSource& label) = 0;
  // The same for the push button; its clicks (mouse, Space, Return, Enter) go to button.Click().
  virtual ButtonView& AddButton(ControlSource& button) = 0;

  // Shows the window in its normal state; called once, after the load notification.
  virtual void Show() = 0;

  // Called each time the desktop's colours change, once FrontEnd::DesktopColour reads the new
  // ones; the window repaints afterwards.
  virtual void SetDesktopColoursHandler(std::function<void()> handler) = 0;

  // Where the window's keys and focus changes go from now on; called once, before Show.
  virtual void SetKeyboard(KeyboardInput& keyboard) = 0;
  // Where the mouse's presses and releases on the client area go; called once, before Show.
  virtual void SetPointer(PointerInput& pointer) = 0;

  // Whether the platform's screen readers speak the new state of the check box with the focus
  // themselves: then a mark on the focused number is not told again in the news.
  virtual bool ReadersSpeakFocusedState() const = 0;

  // Tells screen readers `news` (screen_reader_news.h: what is news) unasked, after the events
  // of the changes that made it, each news once and in order. How long after is the platform's:
  // at once where those events are already out, later where the platform sends them later or
  // its readers drop news heard before the key or click that made it.
  virtual void Announce(std::string_view news) = 0;
};

// The toolkit, once per program.
class FrontEnd {
 public:
  // The window, not yet shown.
  virtual std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design) = 0;

  // One of the desktop's colours (ButtonFace or ButtonText) as it reads now.
  virtual Rgb DesktopColour(Colour::Kind kind) const = 0;

  // Shows the error box: the window's title and a message, until the user closes it.
  virtual void ShowErrorBox(std::string_view title, std::string_view message) noexcept = 0;
  // Ends the program after an error with a non-zero status: at once, or by leaving the event
  // loop; where neither can be done, the window takes no more input.
  virtual void EndAfterError() noexcept = 0;

 protected:
  ~FrontEnd() = default;
};

}  // namespace quorvel
