#include "front_ends/qt/label_accessible.h"

#include <QAccessible>

#include <algorithm>

#include "front_ends/qt/flat_review_text.h"
#include "midend/reader_items.h"
#include "front_ends/qt/qt_values.h"

namespace quorvel::qt {
namespace {

QAccessibleInterface* MakeLabelAccessible(const QString&, QObject* object) {
  // LabelControl has no meta-object of its own, so the class name alone cannot tell it apart.
  auto* label = dynamic_cast<LabelControl*>(object);
  return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

LabelAccessible::LabelAccessible(LabelControl* label) : QAccessibleWidget(label) {}

LabelControl& LabelAccessible::label() const { return *static_cast<LabelControl*>(widget()); }

bool LabelAccessible::IsCell() const { return label().Resolved().reader.role == AccessibleRole::CheckBox; }

bool LabelAccessible::Pressable() const { return label().Resolved().reader.action != ReaderAction::None; }

QAccessible::Role LabelAccessible::role() const {
  return IsCell() ? QAccessible::CheckBox : QAccessible::StaticText;
}

QString LabelAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
  return ToQString(label().Resolved().reader.name);
}

QAccessible::State LabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const ReaderItem item = label().Resolved().reader;
  if (item.checkable) {
    state.checkable = true;
    state.checked = item.checked;
    // The cells take the focus from the keyboard alone (the card window moves it), never by
    // Qt's own click or Tab, so their widgets keep no focus policy of their own.
    state.focusable = item.focusable;
    state.focused = widget()->hasFocus();
  }
  return state;
}

QStringList LabelAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // The one action (Check or Uncheck) is offered as Qt's own check boxes offer theirs, press and
  // toggle: Qt's AT-SPI bridge names its actions itself, and readers press a check box by them.
  if (Pressable()) names = QStringList{pressAction(), toggleAction()} + names;
  return names;
}

void LabelAccessible::doAction(const QString& actionName) {
  if (Pressable() && (actionName == pressAction() || actionName == toggleAction())) {
    label().Source().Click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::PaddedText() const {
  // A name set on the widget stands as it is; the label's own is padded as its text is.
  if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
  return ToQString(FlatReviewText(label().Resolved()));
}

QString LabelAccessible::text(int startOffset, int endOffset) const {
  const QString all = PaddedText();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const { return static_cast<int>(PaddedText().size()); }

QRect LabelAccessible::characterRect(int offset) const {
  return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const { return rect().contains(point) ? 0 : -1; }

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString LabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void InstallLabelAccessibility() { QAccessible::installFactory(&MakeLabelAccessible); }

}  // namespace quorvel::qt
