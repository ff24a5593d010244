#pragma once

#include <QAccessibleWidget>

#include "front_ends/qt/label_control.h"

namespace quorvel::qt {

// What a screen reader sees of a LabelControl. A number cell (a clickable array element) is a
// check box named by column letter and caption ("B 7"), checked while its border shows
// the mark, whose press and toggle actions click it (a hidden one offers none). Any other label is static text
// named by its caption ("BINGO CARD", "free").
// Its text is its name, padded with spaces to the widest name the label can have (a cell's
// "B 15", the heading's "BINGO CARD"): a screen reader's review of the window (Orca's flat
// review) keeps each text's first and last offsets from when it looked, and reads them again
// each time, so a text of fixed length reads right after a deal or a new heading.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelAccessible(LabelControl* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The text: one line, no selection, the caret at its start, each character the whole label.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override;
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  LabelControl& label() const;
  bool IsCell() const;
  bool Pressable() const;
  QString PaddedText() const;
};

// Makes every LabelControl answer screen readers through LabelAccessible. Repeat calls add nothing.
void InstallLabelAccessibility();

}  // namespace quorvel::qt
