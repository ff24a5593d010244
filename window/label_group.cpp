/*
 * Passes clicks on the cell labels, each kept at its index minus one, to one shared handler; every
 * label must be added before the other methods run.
 */
#include "window/label_group.h"

#include <memory>

namespace quorvel {

void LabelGroup::Add(CellIndex index, Label* label) { labels_[index - 1] = label; }

void LabelGroup::SetClickHandler(std::function<void(CellIndex)> handler) {
  auto shared = std::make_shared<std::function<void(CellIndex)>>(std::move(handler));
  for (CellIndex index = 1; index <= kCells; ++index) {
    labels_[index - 1]->SetClickHandler([shared, index] { (*shared)(index); });
  }
}

void LabelGroup::CancelPress() {
  for (Label* label : labels_) label->CancelPress();
}

}  // namespace quorvel
