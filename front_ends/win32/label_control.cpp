#include "window/win32/label_win32.h"

#include "window/display_scale.h"
#include "window/win32/text.h"

namespace quorvel {

Win32Label::Win32Label(LabelHost& host, ControlSource& label)
    : host_(host), label_(label), wideCaption_(Widen(label.Resolved(kUsualDpi).caption)) {}

void Win32Label::Changed(LabelChanges changes) {
  if (changes.name) wideCaption_ = Widen(label_.Resolved(kUsualDpi).caption);
  host_.LabelChanged(*this, changes);
}

}  // namespace quorvel
