#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "window/design_table.h"
#include "window/label.h"

namespace quorvel {

class Win32Label;

// What a label tells the window that shows it after a property changes.
enum class LabelChange { Caption, Looks, Mark };

// The window side of a label: repaints it and tells screen readers.
class LabelHost {
 public:
  virtual void LabelChanged(const Win32Label& label, LabelChange change) = 0;
  virtual void CancelPress(const Win32Label& label) = 0;  // a release after this is no click on it

 protected:
  ~LabelHost() = default;
};

// A label of the Win32 window: its properties only. The window paints it (label_painting.h)
// and routes clicks to it; it is no window of its own.
class Win32Label final : public Label {
 public:
  Win32Label(LabelHost& host, const ControlDesign& design) : host_(host), design_(design) {}

  void SetCaption(std::string_view caption) override;
  std::string Caption() const override { return caption_; }
  void SetBackColor(Rgb colour) override;
  Rgb BackColor() const override { return back_; }
  void SetForeColor(Rgb colour) override;
  Rgb ForeColor() const override { return fore_; }
  void SetBorderStyle(int style) override;
  int BorderStyle() const override { return border_; }
  void SetClickHandler(std::function<void()> handler) override;
  void CancelPress() override { host_.CancelPress(*this); }

  const ControlDesign& Design() const { return design_; }
  const std::wstring& WideCaption() const { return wideCaption_; }
  bool Shown() const { return design_.visible; }
  bool Clickable() const { return design_.visible && static_cast<bool>(onClick_); }
  void Click();  // runs the click handler, if any, under the error handling

 private:
  LabelHost& host_;
  ControlDesign design_;
  std::string caption_;
  std::wstring wideCaption_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  int border_ = 0;
  std::function<void()> onClick_;
};

}  // namespace quorvel
