#include "window/desktop.h"

namespace quorvel {

// The front end gives the desktop's colours; which one a design colour names is the same on all.
Rgb Resolve(Colour colour) {
  switch (colour.kind) {
    case Colour::Kind::ButtonFace: return ButtonFaceColour();
    case Colour::Kind::ButtonText: return ButtonTextColour();
    case Colour::Kind::Fixed: break;
  }
  return colour.rgb;
}

namespace {

bool FromDesktop(Colour colour) { return colour.kind != Colour::Kind::Fixed; }

}  // namespace

void DesktopColourUsers::Add(Label& label, const ControlDesign& design) {
  if (FromDesktop(design.back) || FromDesktop(design.fore)) users_.push_back({&label, design.back, design.fore});
}

void DesktopColourUsers::Refresh() const {
  for (const User& user : users_) {
    if (FromDesktop(user.back)) user.label->SetBackColor(Resolve(user.back));
    if (FromDesktop(user.fore)) user.label->SetForeColor(Resolve(user.fore));
  }
}

}  // namespace quorvel
