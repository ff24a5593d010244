#pragma once

#include <string>

#include "midend/design_table.h"
#include "midend/front_end.h"

namespace quorvel::win32 {

class LabelControl;

// The window side of a label: repaints it and tells screen readers of its changes.
class LabelHost {
 public:
  virtual void LabelChanged(const LabelControl& label, LabelChanges changes) = 0;

 protected:
  ~LabelHost() = default;
};

// The Win32 window's view of one label of the card window: no window of its own. The window
// paints it (label_painting.h) as the card window resolves it at the window's dpi.
class LabelControl final : public LabelView {
 public:
  LabelControl(LabelHost& host, ControlSource& label);
  LabelControl(const LabelControl&) = delete;
  LabelControl& operator=(const LabelControl&) = delete;
  ~LabelControl() = default;

  void Changed(LabelChanges changes) override;

  ControlSource& Source() const { return label_; }
  ResolvedControl Resolved(int dpi) const { return label_.Resolved(dpi); }
  // The caption in UTF-16, converted once per change.
  const std::wstring& WideCaption() const { return wideCaption_; }

 private:
  LabelHost& host_;
  ControlSource& label_;
  std::wstring wideCaption_;
};

}  // namespace quorvel::win32
