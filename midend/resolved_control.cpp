/*
 * Gathers a control's design, state and reader item into one value for a given dpi. FromDesign
 * fills in what the design table settles; each overload then overwrites what its kind of control
 * decides for itself. The result copies its caption, so later changes to the control need a new
 * call.
 */
#include "midend/resolved_control.h"

#include "midend/label.h"
#include "midend/push_button.h"

namespace quorvel {
namespace {

ResolvedControl FromDesign(const ControlDesign& design, int dpi) {
  ResolvedControl control;
  control.design = &design;
  control.rect = ToPixels(design.rect, dpi);
  // The whole rectangle stands for a button; a label replaces it below.
  control.captionArea = control.rect;
  control.captionBox = CaptionBoxOf(design, dpi);
  control.alignment = design.alignment;
  control.visible = design.visible;
  control.caption = std::string(design.caption);
  control.readingIndex = ReadingIndex(design);
  return control;
}

}  // namespace

ResolvedControl ResolveControl(const Label& label, int dpi) {
  ResolvedControl control = FromDesign(label.Design(), dpi);
  control.caption = label.Caption();
  control.back = {Colour::Kind::Fixed, label.BackColor()};
  control.fore = {Colour::Kind::Fixed, label.ForeColor()};
  control.edge = label.BorderStyle() == 1;
  // With border style 1, a rectangle of 0, 0, 100, 40 leaves 2, 2, 98, 38.
  control.captionArea = CaptionArea(control.rect, label.BorderStyle());
  control.focusMark = label.HasFocusMark();
  control.reader = ReaderItemOf(label);
  return control;
}

ResolvedControl ResolveControl(const PushButton& button, int dpi) {
  ResolvedControl control = FromDesign(button.Design(), dpi);
  control.back = button.Design().back;
  control.fore = button.Design().fore;
  control.reader = ReaderItemOf(button);
  return control;
}

}  // namespace quorvel
