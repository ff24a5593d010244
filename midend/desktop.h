#pragma once

#include <vector>

#include "midend/colour.h"
#include "midend/front_end.h"
#include "midend/label.h"

namespace quorvel {

// A design colour as it shows on this desktop.
Rgb Resolve(Colour colour, const FrontEnd& frontEnd);

// The labels that keep a desktop colour of their design for life, to be given the desktop's
// new colours when its scheme changes. Fixed design colours are left as they stand.
class DesktopColourUsers {
 public:
  void Add(Label& label);  // label owned by the card window
  void Refresh(const FrontEnd& frontEnd) const;  // sets each desktop colour of each label anew

 private:
  std::vector<Label*> users_;
};

}  // namespace quorvel
