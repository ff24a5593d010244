/*
 * Maps cell indexes 1 to 25 onto array slots 0 to 24; every cell must be added before the loops
 * dereference the slots.
 */
#include "midend/label_group.h"

namespace quorvel {

void LabelGroup::Add(Label& label) { labels_[label.Design().index - 1] = &label; }

void LabelGroup::SetClickHandler(const std::function<void(CellIndex)>& handler) {
  for (CellIndex index = 1; index <= kCells; ++index) {
    labels_[index - 1]->SetClickHandler([handler, index] { handler(index); });
  }
}

void LabelGroup::CancelPress() {
  for (Label* label : labels_) label->CancelPress();
}

}  // namespace quorvel
