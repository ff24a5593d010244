#pragma once

#include <functional>
#include <memory>

#include "window/design_table.h"
#include "window/label.h"
#include "window/push_button.h"

namespace quorvel {

// The top-level window of a front end: the title, the client area's size and background
// and the standard resizable frame of `FormDesign`, first placed by the window system.
// Closing it ends the program's event loop.
class FormWindow {
 public:
  virtual ~FormWindow() = default;

  // Adds a control at its design rectangle, font, alignment and visibility, in front of
  // every control added before it. Captions, colours and borders are the caller's to set.
  // The window owns the control for its whole life.
  virtual Label& AddLabel(const ControlDesign& design) = 0;
  virtual PushButton& AddButton(const ControlDesign& design) = 0;

  // Shows the window in its normal state; call once, after the load notification.
  virtual void Show() = 0;

  // Called each time the desktop's colours change, once they read anew (desktop.h); the
  // window repaints afterwards.
  virtual void SetDesktopColoursHandler(std::function<void()> handler) = 0;
};

// Creates the window, not yet shown. One definition per front end, picked by the build.
std::unique_ptr<FormWindow> CreateFormWindow(const FormDesign& design);

}  // namespace quorvel
