#pragma once

#include <array>
#include <functional>

#include "card/card_types.h"
#include "midend/label.h"

namespace quorvel {

// The 25 number cells, reached by CellIndex 1..25, with one click notification for all.
class LabelGroup {
 public:
  void Add(Label& label);  // at its design index; owned by the card window
  Label& operator[](CellIndex index) { return *labels_[index - 1]; }
  const Label& operator[](CellIndex index) const { return *labels_[index - 1]; }

  // Called with the element's index on each click on a shown element.
  void SetClickHandler(const std::function<void(CellIndex)>& handler);
  // Forgets any press in progress on the elements: a release after this clicks none of them.
  void CancelPress();

 private:
  std::array<Label*, kCells> labels_{};
};

}  // namespace quorvel
