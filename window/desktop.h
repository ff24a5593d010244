#pragma once

#include <vector>

#include "window/colour.h"
#include "window/design_table.h"
#include "window/label.h"

namespace quorvel {

// The desktop's colours, as the front end's toolkit reports them (one definition per front end).
Rgb ButtonFaceColour();
Rgb ButtonTextColour();

// A design colour as it shows on this desktop (shared by the front ends).
Rgb Resolve(Colour colour);

// The labels that keep a desktop colour of their design for life, to be given the desktop's
// new colours when its scheme changes. Fixed design colours are left as they stand.
class DesktopColourUsers {
 public:
  void Add(Label& label, const ControlDesign& design);  // label owned by its window
  void Refresh() const;  // sets each desktop colour of each label anew

 private:
  struct User {
    Label* label;
    Colour back;
    Colour fore;
  };
  std::vector<User> users_;
};

}  // namespace quorvel
