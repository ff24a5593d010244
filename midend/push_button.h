#pragma once

#include <functional>

#include "midend/design_table.h"
#include "midend/front_end.h"

namespace quorvel {

// The push button: the standard raised look in the desktop's colours; it clicks by the mouse,
// and by Space, Return or Enter while it has the focus. The front end shows it through its
// ButtonView.
class PushButton final : public ControlSource {
 public:
  explicit PushButton(const ControlDesign& design) : design_(design) {}
  PushButton(const PushButton&) = delete;
  PushButton& operator=(const PushButton&) = delete;
  ~PushButton() = default;

  const ControlDesign& Design() const { return design_; }

  void SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }
  void Click() override {  // by the mouse, a key or a screen reader's press
    if (onClick_) onClick_();
  }
  void TakeFocus() {
    if (view_ != nullptr) view_->TakeFocus();
  }

  ResolvedControl Resolved(int dpi) const override { return ResolveControl(*this, dpi); }

  void AttachView(ButtonView& view) { view_ = &view; }

 private:
  const ControlDesign& design_;
  std::function<void()> onClick_;
  ButtonView* view_ = nullptr;
};

}  // namespace quorvel
