#pragma once

#include <QObject>
#include <QString>

namespace quorvel::qt {

// Tells screen readers the card window's news (screen_reader_news.h) unasked. It lives as a
// child object of the window, a notification to screen readers, named by the latest news.
class NewsAnnouncer final : public QObject {
 public:
  explicit NewsAnnouncer(QWidget* window);

  // The announcer of the window that holds this widget, if that window has one.
  static NewsAnnouncer* Of(const QWidget& widget);

  // Tells `message` in the next turn of the event loop, after the events of the changes that
  // made it have gone out.
  void Announce(const QString& message);

  // The text last told, and how many times news was told. By value: a QString copy only
  // counts a reference.
  // cppcheck-suppress returnByReference
  QString LastMessage() const { return lastMessage_; }
  int TellCount() const { return tellCount_; }

 private:
  void Tell(const QString& message);

  QString lastMessage_;
  int tellCount_ = 0;
};

}  // namespace quorvel::qt
