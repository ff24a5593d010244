#pragma once

#include <array>
#include <memory>

#include "card/card_types.h"
#include "card/line_evaluation.h"
#include "card/random_source.h"
#include "window/desktop.h"
#include "window/form_window.h"
#include "window/label.h"
#include "window/label_group.h"
#include "window/looks.h"
#include "window/push_button.h"

namespace quorvel {

// The card window: its 34 controls at their design values, and the card behind them.
class Form1 {
 public:
  // Builds the window and its controls, then deals the first card. `random` must outlive it.
  explicit Form1(RandomSource& random);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  void Show();  // shows the window, the focus on Command1
  FormWindow& Window() { return *window_; }

  Label& Label1() { return *labels_[1]; }
  Label& LabelNumbered(int number) { return *labels_[number]; }  // Label1..Label9, not 7
  LabelGroup& Label7() { return label7_; }
  PushButton& Command1() { return *command1_; }
  const ColumnCounts& WindowColumnCounts() const { return columnCounts_; }
  const RowCounts& WindowRowCounts() const { return rowCounts_; }

 private:
  void Build();
  void OnLoad();
  void OnResetClick();
  void OnCellClick(CellIndex index);
  void DealNewCard();
  void ShowHeading(const HeadingLook& look);  // background, then caption

  RandomSource& random_;
  std::unique_ptr<FormWindow> window_;
  std::array<Label*, 10> labels_{};  // by designer number; [7] is the group
  LabelGroup label7_;
  PushButton* command1_ = nullptr;
  DesktopColourUsers desktopColourUsers_;

  ColumnPools pools_;
  CardMatrix card_;
  ColumnCounts columnCounts_;
  RowCounts rowCounts_;
};

}  // namespace quorvel
