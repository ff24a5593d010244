#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "midend/colour.h"
#include "midend/design_table.h"
#include "midend/front_end.h"

namespace quorvel {

// A text label of the window: its design, its state and its clicks. The front end shows it
// through its LabelView: an opaque background, an optional sunken two-pixel edge drawn inside
// the rectangle (kEdgeWidth), and the caption laid from the top edge, wrapped at spaces and
// clipped.
class Label final : public ControlSource {
 public:
  // At its design caption, colours black on white, no border, no click handler.
  explicit Label(const ControlDesign& design) : design_(design), caption_(design.caption) {}
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;
  ~Label() = default;

  const ControlDesign& Design() const { return design_; }
  ControlRole Role() const { return design_.role; }

  void SetCaption(std::string_view caption);  // UTF-8
  const std::string& Caption() const { return caption_; }
  void SetBackColor(Rgb colour);
  Rgb BackColor() const { return back_; }
  void SetForeColor(Rgb colour);
  Rgb ForeColor() const { return fore_; }
  void SetBorderStyle(int style);  // 0 none, 1 single
  int BorderStyle() const { return border_; }  // exactly the value last set, 0 or 1

  // The keyboard focus's mark on a cell: shown while the cell holds the focus.
  void SetFocusMark(bool shown);
  bool HasFocusMark() const { return focusMark_; }

  // Called on each click. Unset: the label takes no clicks, and they pass by.
  void SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }
  bool Clickable() const { return design_.visible && static_cast<bool>(onClick_); }

  // Input as the card window's pointer delivers it (card_pointer.h): a left press on the label,
  // then its release, inside the label or not. A release inside that ends a press on this label
  // is a click.
  void Press() { pressed_ = Clickable(); }
  void Release(bool inside);
  // Forgets a press in progress: its release is no click.
  void CancelPress() { pressed_ = false; }
  // A click, as the mouse makes it or a screen reader's press does; none on an unclickable label.
  void Click() override;

  ResolvedControl Resolved(int dpi) const override { return ResolveControl(*this, dpi); }

  // The front end's view, told of every change from now on.
  void AttachView(LabelView& view) { view_ = &view; }

 private:
  void Tell(LabelChanges changes);

  const ControlDesign& design_;
  std::string caption_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  int border_ = 0;
  std::function<void()> onClick_;
  bool pressed_ = false;
  bool focusMark_ = false;
  LabelView* view_ = nullptr;
};

}  // namespace quorvel
