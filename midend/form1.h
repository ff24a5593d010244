#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "card/card_types.h"
#include "card/line_evaluation.h"
#include "card/random_source.h"
#include "midend/callable_ref.h"
#include "midend/card_keyboard.h"
#include "midend/card_pointer.h"
#include "midend/desktop.h"
#include "midend/front_end.h"
#include "midend/label.h"
#include "midend/label_group.h"
#include "midend/looks.h"
#include "midend/push_button.h"
#include "midend/screen_reader_news.h"

namespace quorvel {

// The card window: its 34 controls at their design values, the card behind them, and every
// rule that joins the two. It reaches its toolkit only through `FrontEnd`.
class Form1 {
 public:
  // Builds the window and its controls, then deals the first card. `random` and `frontEnd`
  // must outlive it.
  Form1(RandomSource& random, FrontEnd& frontEnd);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  void Show();  // shows the window, the focus on Command1

  // The controls by the designer's names.
  Label& Label1() { return *heading_; }
  LabelGroup& Label7() { return cells_; }
  PushButton& Command1() { return reset_; }

  // The controls by what they are.
  Label& Heading() { return *heading_; }
  LabelGroup& Cells() { return cells_; }
  PushButton& Reset() { return reset_; }
  Label& FreeSquare() { return *freeSquare_; }
  Label& CreditLine() { return *creditLine_; }
  Label& Stripe(int column) { return *stripes_[static_cast<std::size_t>(column - 1)]; }  // 1..5, B..O

  // The keyboard: where the focus is, and where the card's focus stands.
  const CardKeyboard& Keyboard() const { return *keyboard_; }

  const ColumnCounts& WindowColumnCounts() const { return columnCounts_; }
  const RowCounts& WindowRowCounts() const { return rowCounts_; }

 private:
  void Build();
  // Runs a handler under the error handling, then tells screen readers its news, once the
  // window has shown (the first deal, before anyone saw the card, is no news) and unless it failed.
  void Handle(CallableRef<void()> handler, CallableRef<std::string()> news);

  void OnLoad();
  void OnResetClick();
  void OnCellClick(CellIndex index);
  void DealNewCard();
  void ShowHeading(const HeadingLook& look);  // background, then caption

  RandomSource& random_;
  FrontEnd& frontEnd_;
  // The controls' state outlives the window's views of it.
  std::deque<Label> labels_;  // front to back, as the design table lists them
  PushButton reset_{OnlyControlOf(ControlRole::Reset)};
  Label* heading_ = nullptr;
  std::array<Label*, kColumns> stripes_{};
  Label* freeSquare_ = nullptr;
  Label* creditLine_ = nullptr;
  LabelGroup cells_;
  DesktopColourUsers desktopColourUsers_;
  std::unique_ptr<CardKeyboard> keyboard_;
  CardPointer pointer_{labels_};
  ScreenReaderNews news_;
  bool shown_ = false;
  std::unique_ptr<FormWindow> window_;

  ColumnPools pools_;
  CardMatrix card_;
  ColumnCounts columnCounts_;
  RowCounts rowCounts_;
};

}  // namespace quorvel
