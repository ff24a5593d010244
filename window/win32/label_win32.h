#pragma once

#include <string>

#include "window/design_table.h"
#include "window/front_end.h"
#include "window/label.h"

namespace quorvel {

class Win32Label;

// The window side of a label: repaints it and tells screen readers of its changes.
class LabelHost {
 public:
  virtual void LabelChanged(const Win32Label& label, LabelChanges changes) = 0;

 protected:
  ~LabelHost() = default;
};

// The Win32 window's view of one label of the card window: no window of its own. The window
// paints it (label_painting.h) and hands it the mouse; the label itself holds its state and
// the click rule.
class Win32Label final : public LabelView {
 public:
  // Attaches itself as the label's view.
  Win32Label(LabelHost& host, Label& label);
  Win32Label(const Win32Label&) = delete;
  Win32Label& operator=(const Win32Label&) = delete;
  ~Win32Label() = default;

  void Changed(LabelChanges changes) override;

  Label& Model() const { return label_; }
  const ControlDesign& Design() const { return label_.Design(); }
  bool Shown() const { return label_.Design().visible; }
  // The caption in UTF-16, converted once per change.
  const std::wstring& WideCaption() const { return wideCaption_; }

 private:
  LabelHost& host_;
  Label& label_;
  std::wstring wideCaption_;
};

}  // namespace quorvel
