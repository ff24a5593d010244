/*
 * Describes a label to screen readers, working out on each query whether it is a cell. Qt calls
 * the factory MakeLabelAccessible for an object's interface; role, name and state then turn on
 * IsCell, the actions on Pressable, and QAccessibleWidget supplies the rest. Nothing is cached
 * here: the answers are read from the LabelWidget.
 */
#include "window/qt/label_accessible.h"

#include <QAccessible>

#include "card/card_types.h"

namespace quorvel {
namespace {

constexpr char kColumnLetters[] = "BINGO";

QAccessibleInterface* MakeLabelAccessible(const QString&, QObject* object) {
  // LabelWidget has no meta-object of its own, so the class name alone cannot tell it apart.
  auto* label = dynamic_cast<LabelWidget*>(object);
  // Null lets Qt try its other factories for widgets that are not labels.
  return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

LabelAccessible::LabelAccessible(LabelWidget* label) : QAccessibleWidget(label) {}

LabelWidget& LabelAccessible::label() const { return *static_cast<LabelWidget*>(widget()); }

bool LabelAccessible::IsCell() const { return label().Index() != 0 && label().Clickable(); }

// A hidden element takes no clicks, so it offers no actions either.
bool LabelAccessible::Pressable() const { return IsCell() && !label().isHidden(); }

QAccessible::Role LabelAccessible::role() const {
  return IsCell() ? QAccessible::CheckBox : QAccessible::StaticText;
}

QString LabelAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
  if (!IsCell()) return label().CaptionText();
  // Indexes start at 1 and run down each column: with five rows, index 7 gives 6 / 5 = 1, the
  // letter I.
  const int column = (label().Index() - 1) / kRows;
  return QStringLiteral("%1 %2").arg(QChar::fromLatin1(kColumnLetters[column]), label().CaptionText());
}

QAccessible::State LabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (IsCell()) {
    // StateMend tests this flag before it answers GetState itself.
    state.checkable = true;
    state.checked = label().BorderStyle() == 1;
  }
  return state;
}

QStringList LabelAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (Pressable()) names = QStringList{pressAction(), toggleAction()} + names;
  return names;
}

void LabelAccessible::doAction(const QString& actionName) {
  // Pressable is asked again because the cell may have been hidden since its actions were listed.
  if (Pressable() && (actionName == pressAction() || actionName == toggleAction())) {
    label().Click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

void InstallLabelAccessibility() { QAccessible::installFactory(&MakeLabelAccessible); }

}  // namespace quorvel
