#pragma once

#include <deque>

#include "midend/front_end.h"
#include "midend/label.h"

namespace quorvel {

// The mouse's left button on the card window: a press goes to the control under it
// (hit_test.h), and a release is inside when that same label lies under it again. The
// button takes its own clicks, as the platform's button does.
class CardPointer final : public PointerInput {
 public:
  explicit CardPointer(std::deque<Label>& labels) : labels_(labels) {}

  bool Press(PixelPoint point, int dpi) override;
  void Release(PixelPoint point, int dpi) override;
  void CancelPress() override;

 private:
  Label* ClickableLabelAt(PixelPoint point, int dpi) const;

  std::deque<Label>& labels_;
  Label* pressed_ = nullptr;
};

}  // namespace quorvel
