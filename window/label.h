#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "window/colour.h"

namespace quorvel {

// A text label of the window, as the handlers see it. Each front end implements it on its
// toolkit: an opaque background, an optional sunken two-pixel edge drawn inside the
// rectangle, and the caption laid from the top edge, wrapped at spaces and clipped.
class Label {
 public:
  virtual ~Label() = default;

  virtual void SetCaption(std::string_view caption) = 0;  // UTF-8
  virtual std::string Caption() const = 0;                // UTF-8
  virtual void SetBackColor(Rgb colour) = 0;
  virtual Rgb BackColor() const = 0;
  virtual void SetForeColor(Rgb colour) = 0;
  virtual Rgb ForeColor() const = 0;
  virtual void SetBorderStyle(int style) = 0;  // 0 none, 1 single
  virtual int BorderStyle() const = 0;         // exactly the value last set, 0 or 1

  // Called on each click: a left press and release inside the shown label. Unset: clicks
  // pass by. The handler runs under the front end's error handling (handler_errors.h).
  virtual void SetClickHandler(std::function<void()> handler) = 0;
  // Forgets a press in progress on the label: its release is no click.
  virtual void CancelPress() = 0;
};

}  // namespace quorvel
