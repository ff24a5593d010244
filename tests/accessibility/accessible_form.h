/*
 * Lets a test show a card window dealt from a given seed, then read and press its controls through
 * Qt's accessibility interfaces. The overloads for labels and buttons find the control's widget
 * and hand it to the QObject versions, which share one interface lookup. The window must outlive
 * any interface obtained from it, since Qt drops an interface with its object.
 */
#pragma once

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdint>
#include <ostream>
#include <string>

#include "card/seed_sequence_source.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/label_control.h"
#include "front_ends/qt/button_control.h"

// Shows Qt strings as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quorvel::accessibility {

// A shown card window and what a screen reader reads of it.
struct ShownForm {
  explicit ShownForm(std::uint64_t seed) : source(seed), form(source, frontEnd) { form.Show(); }
  // Members are built in declaration order, so the source and front end must stay above the form
  // constructed from them.
  SeedSequenceSource source;
  qt::PlatformFrontEnd frontEnd;
  Form1 form;
};

inline QAccessibleInterface& Accessible(QObject& object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
  EXPECT_NE(iface, nullptr) << object.objectName().toStdString();
  return *iface;
}

inline QAccessibleInterface& Accessible(Label& label) { return Accessible(static_cast<QObject&>(WidgetOf(label))); }
inline QAccessibleInterface& Accessible(PushButton& button) { return Accessible(static_cast<QObject&>(WidgetOf(button))); }

inline std::string Name(QObject& object) {
  return Accessible(object).text(QAccessible::Name).toStdString();
}

inline QStringList Actions(QObject& object) {
  QAccessibleActionInterface* actions = Accessible(object).actionInterface();
  // An object without an action interface gives the same empty list as one that offers no actions.
  return actions ? actions->actionNames() : QStringList{};
}

inline std::string Name(Label& label) { return Name(static_cast<QObject&>(WidgetOf(label))); }
inline std::string Name(PushButton& button) { return Name(static_cast<QObject&>(WidgetOf(button))); }

// Presses through the accessible action, as a screen reader does.
inline void Press(QObject& object) {
  QAccessibleActionInterface* actions = Accessible(object).actionInterface();
  // A failure here leaves only this function; the calling test runs on.
  ASSERT_NE(actions, nullptr);
  // A push button's click arrives later, from the event loop, so callers must wait for its effect.
  actions->doAction(QAccessibleActionInterface::pressAction());
}

inline QStringList Actions(Label& label) { return Actions(static_cast<QObject&>(WidgetOf(label))); }
inline void Press(Label& label) { Press(static_cast<QObject&>(WidgetOf(label))); }

}  // namespace quorvel::accessibility
