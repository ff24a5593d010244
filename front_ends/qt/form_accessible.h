#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

namespace quorvel::qt {

// What a screen reader sees of a card window: a frame named by its title, whose children are the
// shown controls in reading order (reader_items.h; the hidden centre element is no part of it)
// and, last, the window's news.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* window);

  QAccessible::Role role() const override { return QAccessible::Window; }
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  std::vector<QWidget*> ShownControls() const;
};

// The news object as a screen reader sees it: a notification named by the latest news, never
// shown on the screen (so it is no part of what a reader reviews there).
class NewsAccessible final : public QAccessibleObject {
 public:
  explicit NewsAccessible(QObject* news);

  QAccessibleInterface* parent() const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;
};

// Makes card windows and their news answer screen readers as above. Repeat calls add nothing.
void InstallFormAccessibility();

}  // namespace quorvel::qt
