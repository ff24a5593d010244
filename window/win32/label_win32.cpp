/*
 * Caches a label's caption in UTF-16 and forwards the label's changes to the host.
 */
#include "window/win32/label_win32.h"

#include "window/win32/text.h"

namespace quorvel {

Win32Label::Win32Label(LabelHost& host, Label& label)
    : host_(host), label_(label), wideCaption_(Widen(label.Caption())) {
  label_.AttachView(*this);
}

void Win32Label::Changed(LabelChanges changes) {
  // Converted first, so that the host finds the new caption when told.
  if (changes.name) wideCaption_ = Widen(label_.Caption());
  host_.LabelChanged(*this, changes);
}

}  // namespace quorvel
