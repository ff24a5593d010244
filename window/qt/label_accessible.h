#pragma once

#include <QAccessibleWidget>

#include "window/qt/label_widget.h"

namespace quorvel {

// What a screen reader sees of a LabelWidget. A number cell (a clickable array element) is a
// check box named by column letter and caption ("B 7"), checked while its border shows
// the mark, whose press and toggle actions click it (a hidden one offers none). Any other label is static text
// named by its caption ("BINGO CARD", "free").
class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelWidget* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  LabelWidget& label() const;
  bool IsCell() const;
  bool Pressable() const;
};

// Makes every LabelWidget answer screen readers through LabelAccessible. Repeat calls add nothing.
void InstallLabelAccessibility();

}  // namespace quorvel
