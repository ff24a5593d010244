#include <cstddef>

#include "midend/design_table.h"
#include "midend/desktop.h"
#include "midend/form1.h"
#include "midend/handler_errors.h"

namespace quorvel {
namespace {

// Column B's stripe stands leftmost, O's rightmost: a stripe's place is the number of stripes
// left of it in the design table (counted, not sorted: the page's code carries no sort).
std::size_t StripePlace(const ControlDesign& stripe) {
  std::size_t place = 0;
  for (const ControlDesign& design : kForm1Controls) {
    if (design.role == ControlRole::Stripe && design.rect.left < stripe.rect.left) ++place;
  }
  return place;
}

}  // namespace

Form1::Form1(RandomSource& random, FrontEnd& frontEnd) : random_(random), frontEnd_(frontEnd) {
  Build();
  Handle([this] { OnLoad(); }, [this] { return news_.AfterDeal(Heading()); });
}

Form1::~Form1() = default;

void Form1::Show() {
  reset_.TakeFocus();
  window_->Show();
  shown_ = true;
}

void Form1::Handle(CallableRef<void()> handler, CallableRef<std::string()> news) {
  // A handler that failed has no news: what it did not do is not told.
  if (!InvokeHandler(handler, frontEnd_)) return;
  std::string told = news();
  if (shown_ && !told.empty()) window_->Announce(told);
}

void Form1::Build() {
  window_ = frontEnd_.CreateFormWindow(kForm1Design);

  // Each control is added in front of the ones before it, so the table is walked back to
  // front (by reverse iterators: clang 14's tools cannot parse libstdc++ 12's reversed view).
  for (auto it = kForm1Controls.rbegin(); it != kForm1Controls.rend(); ++it) {
    const ControlDesign& design = *it;
    if (!IsLabel(design.role)) {
      reset_.AttachView(window_->AddButton(reset_));
      continue;
    }
    Label& label = labels_.emplace_front(design);
    label.SetBackColor(Resolve(design.back, frontEnd_));
    label.SetForeColor(Resolve(design.fore, frontEnd_));
    label.SetBorderStyle(design.border);
    label.AttachView(window_->AddLabel(label));
    // The cells' colours are the handlers' from the first deal on; every other label keeps
    // its design colours, and those of the desktop follow the desktop.
    if (IsCellElement(design.role)) {
      cells_.Add(label);
      continue;
    }
    desktopColourUsers_.Add(label);
    switch (design.role) {
      case ControlRole::Heading: heading_ = &label; break;
      case ControlRole::Stripe: stripes_[StripePlace(design)] = &label; break;
      case ControlRole::FreeSquare: freeSquare_ = &label; break;
      case ControlRole::CreditLine: creditLine_ = &label; break;
      default: break;
    }
  }
  window_->SetDesktopColoursHandler([this] { desktopColourUsers_.Refresh(frontEnd_); });

  // A press on a cell that RESET overtakes began on the old card: its release marks nothing.
  reset_.SetClickHandler([this] {
    Handle(
        [this] {
          cells_.CancelPress();
          OnResetClick();
        },
        [this] { return news_.AfterDeal(Heading()); });
  });
  cells_.SetClickHandler([this](CellIndex index) {
    Handle([this, index] { OnCellClick(index); },
           [this, index] { return news_.AfterClick(cells_[index], Heading(),
                                                    keyboard_->Focused(index) && window_->ReadersSpeakFocusedState()); });
  });
  keyboard_ = std::make_unique<CardKeyboard>(cells_, reset_);
  window_->SetKeyboard(*keyboard_);
  window_->SetPointer(pointer_);
}

}  // namespace quorvel
