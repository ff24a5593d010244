/*
 * Tells Qt how a screen reader sees a window that has a news announcer. Qt hands each object it
 * needs an interface for to the factory, which answers for the announcer and its window and leaves
 * the rest to other factories. The window's interface keeps no list: counting, fetching and
 * finding a child each gather the shown controls anew, so indexes follow what is shown at that
 * moment. The news comes right after the last control.
 */
#include "front_ends/qt/form_accessible.h"

#include <QAccessible>
#include <algorithm>
#include <limits>

#include "front_ends/qt/label_control.h"
#include "front_ends/qt/news_announcer.h"
#include "front_ends/qt/button_control.h"
#include "midend/reader_items.h"

namespace quorvel::qt {
namespace {

QAccessibleInterface* MakeFormAccessible(const QString&, QObject* object) {
  if (auto* news = dynamic_cast<NewsAnnouncer*>(object)) return new NewsAccessible(news);
  auto* widget = qobject_cast<QWidget*>(object);
  // Only a window that already has its announcer gets this interface, so the announcer must exist
  // before Qt first asks about the window.
  if (widget && widget->isWindow() && NewsAnnouncer::Of(*widget)) return new FormAccessible(widget);
  return nullptr;
}

// Where a control reads among the window's (reader_items.h); any other widget reads after them.
int ReadingIndexOf(const QWidget* control) {
  int index = -1;
  if (const auto* label = dynamic_cast<const LabelControl*>(control)) index = label->Resolved().readingIndex;
  if (const auto* button = dynamic_cast<const ButtonControl*>(control)) index = button->Resolved().readingIndex;
  // A negative index becomes the largest int and sorts last; the stable sort keeps such widgets in
  // the order they were made.
  return index >= 0 ? index : std::numeric_limits<int>::max();
}

}  // namespace

FormAccessible::FormAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

std::vector<QWidget*> FormAccessible::ShownControls() const {
  std::vector<QWidget*> shown;
  for (QObject* object : widget()->children()) {
    auto* control = qobject_cast<QWidget*>(object);
    // isHidden() is true only for a widget hidden itself, so the controls still count while their
    // window has not been shown yet.
    if (control && !control->isWindow() && !control->isHidden()) shown.push_back(control);
  }
  // Qt's own order is the order the widgets were made in, back to front.
  std::ranges::stable_sort(shown, {}, ReadingIndexOf);
  return shown;
}

// With 3 controls shown and news, the count is 4: indexes 0 to 2 are the controls, 3 is the news,
// and child(4) is null.
int FormAccessible::childCount() const {
  return static_cast<int>(ShownControls().size()) + (NewsAnnouncer::Of(*widget()) ? 1 : 0);
}

QAccessibleInterface* FormAccessible::child(int index) const {
  const std::vector<QWidget*> shown = ShownControls();
  if (index >= 0 && index < static_cast<int>(shown.size())) {
    return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
  }
  if (index == static_cast<int>(shown.size())) {
    return QAccessible::queryAccessibleInterface(NewsAnnouncer::Of(*widget()));
  }
  return nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const std::vector<QWidget*> shown = ShownControls();
  const auto it = std::ranges::find(shown, child->object());
  if (it != shown.end()) return static_cast<int>(it - shown.begin());
  // The object is checked for null first, or an interface without one would match the null of a
  // window that has no news.
  if (child->object() && child->object() == NewsAnnouncer::Of(*widget())) {
    return static_cast<int>(shown.size());
  }
  return -1;
}

NewsAccessible::NewsAccessible(QObject* news) : QAccessibleObject(news) {}

QAccessibleInterface* NewsAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(object()->parent());
}

QString NewsAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return static_cast<const NewsAnnouncer*>(object())->LastMessage();
}

QAccessible::State NewsAccessible::state() const {
  QAccessible::State state;
  state.invisible = true;
  return state;
}

void InstallFormAccessibility() { QAccessible::installFactory(&MakeFormAccessible); }

}  // namespace quorvel::qt
