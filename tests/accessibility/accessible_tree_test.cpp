// The window as a screen reader walks it: from the window's interface down to every control.
#include <QRegularExpression>
#include <map>
#include <vector>

#include "tests/accessibility/accessible_form.h"
#include "midend/reader_items.h"

namespace quorvel::accessibility {
namespace {

struct Node {
  QAccessible::Role role;
  QString name;
  QAccessible::State state;
};

// The window's children by object name, reached through the accessible tree alone.
std::map<QString, Node> Children(QWidget& window) {
  std::map<QString, Node> nodes;
  QAccessibleInterface& root = Accessible(window);
  for (int i = 0; i < root.childCount(); ++i) {
    QAccessibleInterface* child = root.child(i);
    nodes[child->object()->objectName()] = {child->role(), child->text(QAccessible::Name), child->state()};
  }
  return nodes;
}

// A frame (so that a screen reader's "read title" reads it), whose children are the 33 shown
// controls and the window's news; the hidden centre element is no part of it.
TEST(AccessibleTree, WindowIsAFrameOfItsShownControlsAndItsNews) {
  ShownForm shown(11);
  QAccessibleInterface& window = Accessible(WidgetOf(shown.form));
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_EQ(Name(WidgetOf(shown.form)), "Quorvel ver1.0");
  const auto nodes = Children(WidgetOf(shown.form));
  EXPECT_EQ(nodes.size(), 34u);
  EXPECT_EQ(nodes.count(QStringLiteral("Label7(13)")), 0u);
  EXPECT_EQ(nodes.at(QStringLiteral("screen-reader-news")).role, QAccessible::Notification);
  for (int i = 0; i < window.childCount(); ++i) {
    QAccessibleInterface* child = window.child(i);
    EXPECT_EQ(window.indexOfChild(child), i) << i;
    EXPECT_EQ(child->parent()->object(), &WidgetOf(shown.form)) << i;
  }
  // The controls in the card window's reading order, by rows, the news after them.
  const std::vector<ReaderItem> items = ReaderItems(shown.form);
  ASSERT_EQ(window.childCount(), static_cast<int>(items.size()) + 1);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(window.child(static_cast<int>(i))->text(QAccessible::Name).toStdString(), items[i].name) << i;
  }
}

// "B 7": the letter of the column whose range holds the number, then the number shown.
TEST(AccessibleTree, EveryShownCellIsACheckBoxNamedByColumnAndNumber) {
  ShownForm shown(12);
  const auto nodes = Children(WidgetOf(shown.form));
  const QRegularExpression pattern(QStringLiteral("^([BINGO]) ([0-9]+)$"));
  for (CellIndex index = 1; index <= kCells; ++index) {
    if (index == kCentreCell) continue;
    const Label& cell = shown.form.Label7()[index];
    const Node& node = nodes.at(QStringLiteral("Label7(%1)").arg(index));
    SCOPED_TRACE(node.name.toStdString());
    EXPECT_EQ(node.role, QAccessible::CheckBox);
    const QRegularExpressionMatch match = pattern.match(node.name);
    ASSERT_TRUE(match.hasMatch());
    const int column = (index - 1) / kRows + 1;
    EXPECT_EQ(match.captured(1), QString(QChar::fromLatin1("BINGO"[column - 1])));
    EXPECT_EQ(match.captured(2).toStdString(), cell.Caption());
    const int number = match.captured(2).toInt();
    EXPECT_TRUE(number > (column - 1) * kPoolSize && number <= column * kPoolSize);
    EXPECT_TRUE(node.state.checkable);
    EXPECT_FALSE(node.state.checked);
    EXPECT_FALSE(node.state.invisible);
  }
}

TEST(AccessibleTree, OtherControlsReadAsTheirCaptions) {
  ShownForm shown(13);
  const auto nodes = Children(WidgetOf(shown.form));
  struct Expected {
    const char* object;
    QAccessible::Role role;
    const char* name;
  };
  const std::vector<Expected> table = {
      {"Label1", QAccessible::StaticText, "BINGO CARD"},
      {"Command1", QAccessible::Button, "RESET"},
      {"Label2", QAccessible::StaticText, "B"},
      {"Label3", QAccessible::StaticText, "I"},
      {"Label4", QAccessible::StaticText, "N"},
      {"Label5", QAccessible::StaticText, "G"},
      {"Label6", QAccessible::StaticText, "O"},
      {"Label8", QAccessible::StaticText, "free"},
  };
  for (const Expected& e : table) {
    const Node& node = nodes.at(QString::fromLatin1(e.object));
    EXPECT_EQ(node.role, e.role) << e.object;
    EXPECT_EQ(node.name.toStdString(), e.name) << e.object;
    EXPECT_FALSE(node.state.checkable) << e.object;
  }
  EXPECT_TRUE(nodes.at(QStringLiteral("Label9")).name.startsWith(QStringLiteral("Quorvel ver1.1")));
  EXPECT_EQ(Actions(static_cast<QObject&>(WidgetOf(shown.form.Command1()))).first(), QAccessibleActionInterface::pressAction());
}

TEST(AccessibleTree, OnlyShownCellsOfferActions) {
  ShownForm shown(14);
  EXPECT_EQ(Actions(shown.form.Label7()[1]).first(), QAccessibleActionInterface::pressAction());
  for (QObject* quiet : std::vector<QObject*>{
           &WidgetOf(shown.form.Label1()), &WidgetOf(shown.form.FreeSquare()),
           &WidgetOf(shown.form.Stripe(1)), &WidgetOf(shown.form.Label7()[kCentreCell])}) {
    EXPECT_TRUE(Actions(*quiet).isEmpty()) << quiet->objectName().toStdString();
  }
  EXPECT_TRUE(Accessible(shown.form.Label7()[kCentreCell]).state().invisible);
}

// A reader's review of the window keeps a text's offsets from when it looked and reads them
// again: each label's text keeps one length through deals and headings, and reads as its name.
TEST(AccessibleTree, TextsKeepTheirLengthThroughDealsAndHeadings) {
  ShownForm shown(15);
  auto text = [](Label& label) {
    QAccessibleTextInterface* t = Accessible(label).textInterface();
    EXPECT_NE(t, nullptr);
    return t ? t->text(0, t->characterCount()) : QString();
  };
  QAccessibleTextInterface* cell = Accessible(shown.form.Label7()[1]).textInterface();
  ASSERT_NE(cell, nullptr);
  for (int deal = 0; deal < 3; ++deal) {
    for (CellIndex index = 1; index <= kCells; ++index) {
      if (index == kCentreCell) continue;
      Label& label = shown.form.Label7()[index];
      EXPECT_EQ(text(label).size(), 4) << index;
      EXPECT_EQ(text(label).trimmed().toStdString(), Name(label)) << index;
    }
    EXPECT_EQ(cell->text(0, 4).trimmed().toStdString(), Name(shown.form.Label7()[1]));
    EXPECT_EQ(text(shown.form.Label1()), QStringLiteral("BINGO CARD"));
    QTest::mouseClick(&WidgetOf(shown.form.Command1()), Qt::LeftButton);
  }
  for (CellIndex index : {11, 12, 14}) Press(shown.form.Label7()[index]);
  EXPECT_EQ(text(shown.form.Label1()), QStringLiteral("REACH!    "));
  EXPECT_EQ(text(shown.form.Stripe(1)), QStringLiteral("B"));
  EXPECT_EQ(cell->characterRect(0), Accessible(shown.form.Label7()[1]).rect());
}

}  // namespace
}  // namespace quorvel::accessibility
