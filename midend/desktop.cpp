/*
 * Turns design colours into the ones to paint, and sets desktop colours again on registered labels
 * when the scheme changes.
 */
#include "midend/desktop.h"

namespace quorvel {
namespace {

bool FromDesktop(Colour colour) { return colour.kind != Colour::Kind::Fixed; }

}  // namespace

Rgb Resolve(Colour colour, const FrontEnd& frontEnd) {
  return FromDesktop(colour) ? frontEnd.DesktopColour(colour.kind) : colour.rgb;
}

void DesktopColourUsers::Add(Label& label) {
  if (FromDesktop(label.Design().back) || FromDesktop(label.Design().fore)) users_.push_back(&label);
}

void DesktopColourUsers::Refresh(const FrontEnd& frontEnd) const {
  for (Label* label : users_) {
    const ControlDesign& design = label->Design();
    // Background and text are tested apart: a stripe keeps its fixed background while its text
    // follows the desktop.
    if (FromDesktop(design.back)) label->SetBackColor(Resolve(design.back, frontEnd));
    if (FromDesktop(design.fore)) label->SetForeColor(Resolve(design.fore, frontEnd));
  }
}

}  // namespace quorvel
