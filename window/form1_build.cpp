#include <QPalette>
#include <string>

#include "window/design_table.h"
#include "window/form1.h"
#include "window/toolkit/desktop.h"
#include "window/toolkit/fonts.h"
#include "window/toolkit/handler_errors.h"
#include "window/toolkit/label_accessible.h"
#include "window/toolkit/qt_values.h"
#include "window/toolkit/twips.h"

namespace quorvel {
namespace {

QString ObjectName(const ControlDesign& design) {
  const QString name = ToQString(design.name);
  return design.index == 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(design.index);
}

QRect ToPixels(const TwipsRect& r) {
  return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
          TwipsToPixels(r.height)};
}

Label* MakeLabel(QWidget* parent, const ControlDesign& design) {
  auto* label = new Label(parent);
  label->SetCaption(design.caption);
  label->SetBackColor(Resolve(design.back));
  label->SetForeColor(Resolve(design.fore));
  label->SetBorderStyle(design.border);
  label->SetAlignment(design.alignment);
  label->SetIndex(design.index);
  return label;
}

PushButton* MakeButton(QWidget* parent, const ControlDesign& design) {
  auto* button = new PushButton(parent);
  button->setText(ToQString(design.caption));
  return button;
}

}  // namespace

Form1::Form1(RandomSource& random) : random_(random) {
  Build();
  InvokeHandler([this] { OnLoad(); });
}

Form1::~Form1() = default;

void Form1::Show() {
  command1_->setFocus();
  window_->show();
}

void Form1::Build() {
  InstallLabelAccessibility();
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(ToQString(kForm1Design.name));
  window_->setWindowTitle(ToQString(kForm1Design.title));
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, ToQColor(kForm1Design.back));
  palette.setColor(QPalette::WindowText, ToQColor(kForm1Design.fore));
  window_->setPalette(palette);
  window_->setAutoFillBackground(true);
  window_->resize(TwipsToPixels(kForm1Design.clientWidth), TwipsToPixels(kForm1Design.clientHeight));

  // Later siblings stack in front, so the controls are made back to front (by reverse
  // iterators: clang 14's tools cannot parse libstdc++ 12's reversed view).
  for (auto it = kForm1Controls.rbegin(); it != kForm1Controls.rend(); ++it) {
    const ControlDesign& design = *it;
    QWidget* control = nullptr;
    if (design.kind == ControlKind::Button) {
      command1_ = MakeButton(window_.get(), design);
      control = command1_;
    } else {
      Label* label = MakeLabel(window_.get(), design);
      if (design.index != 0) {
        label7_.Add(design.index, label);
      } else {
        labels_[static_cast<std::size_t>(design.name.back() - '0')] = label;
      }
      control = label;
    }
    control->setObjectName(ObjectName(design));
    control->setGeometry(ToPixels(design.rect));
    control->setFont(FontFor(design.font));
    control->setVisible(design.visible);
  }

  command1_->SetClickHandler([this] { OnResetClick(); });
  label7_.SetClickHandler([this](CellIndex index) { OnCellClick(index); });
}

}  // namespace quorvel
