/*
 * Passes news to screen readers through an object that is a child of the window and is found again
 * by its object name. Announce puts the telling off to the event loop, and Tell stores the message
 * before it raises the events.
 */
#include "front_ends/qt/news_announcer.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace quorvel::qt {
namespace {

constexpr char kNewsName[] = "screen-reader-news";

}  // namespace

NewsAnnouncer::NewsAnnouncer(QWidget* window) : QObject(window) {
  setObjectName(QString::fromLatin1(kNewsName));
}

NewsAnnouncer* NewsAnnouncer::Of(const QWidget& widget) {
  const QWidget* window = widget.window();
  for (QObject* child : window->children()) {
    if (child->objectName() == QLatin1String(kNewsName)) return dynamic_cast<NewsAnnouncer*>(child);
  }
  return nullptr;
}

void NewsAnnouncer::Announce(const QString& message) {
  // A zero timer fires once control is back in the event loop; with this object as its context, it
  // is dropped if the object goes first.
  QTimer::singleShot(0, this, [this, message] { Tell(message); });
}

void NewsAnnouncer::Tell(const QString& message) {
  // Stored first, because NewsAccessible reads its name from here when a reader asks after an
  // event.
  lastMessage_ = message;
  ++tellCount_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(parent(), message);
  QAccessible::updateAccessibility(&announcement);
#else
  // Orca 43 speaks a notification that shows, so the news object shows itself anew each time.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace quorvel::qt
