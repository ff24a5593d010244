/*
 * Keeps a label's UTF-16 caption in step with its source and passes changes on to the host.
 */
#include "front_ends/win32/label_control.h"

#include "midend/display_scale.h"
#include "front_ends/win32/text.h"

namespace quorvel::win32 {

LabelControl::LabelControl(LabelHost& host, ControlSource& label)
    : host_(host), label_(label), wideCaption_(Widen(label.Resolved(kUsualDpi).caption)) {}

void LabelControl::Changed(LabelChanges changes) {
  // Converted before the host is told, so its repaint finds the new caption.
  if (changes.name) wideCaption_ = Widen(label_.Resolved(kUsualDpi).caption);
  host_.LabelChanged(*this, changes);
}

}  // namespace quorvel::win32
