#include "window/design_table.h"
#include "window/desktop.h"
#include "window/form1.h"
#include "window/handler_errors.h"

namespace quorvel {

Form1::Form1(RandomSource& random) : random_(random) {
  Build();
  InvokeHandler([this] { OnLoad(); });
}

Form1::~Form1() = default;

void Form1::Show() {
  command1_->TakeFocus();
  window_->Show();
}

void Form1::Build() {
  window_ = CreateFormWindow(kForm1Design);

  // Each control is added in front of the ones before it, so the table is walked back to
  // front (by reverse iterators: clang 14's tools cannot parse libstdc++ 12's reversed view).
  for (auto it = kForm1Controls.rbegin(); it != kForm1Controls.rend(); ++it) {
    const ControlDesign& design = *it;
    if (design.kind == ControlKind::Button) {
      command1_ = &window_->AddButton(design);
      continue;
    }
    Label& label = window_->AddLabel(design);
    label.SetCaption(design.caption);
    label.SetBackColor(Resolve(design.back));
    label.SetForeColor(Resolve(design.fore));
    label.SetBorderStyle(design.border);
    // The cells' colours are the handlers' from the first deal on; every other label keeps
    // its design colours, and those of the desktop follow the desktop.
    if (design.index != 0) {
      label7_.Add(design.index, &label);
    } else {
      labels_[static_cast<std::size_t>(design.name.back() - '0')] = &label;
      desktopColourUsers_.Add(label, design);
    }
  }
  window_->SetDesktopColoursHandler([this] { desktopColourUsers_.Refresh(); });

  // A press on a cell that RESET overtakes began on the old card: its release marks nothing.
  command1_->SetClickHandler([this] {
    label7_.CancelPress();
    OnResetClick();
  });
  label7_.SetClickHandler([this](CellIndex index) { OnCellClick(index); });
}

}  // namespace quorvel
