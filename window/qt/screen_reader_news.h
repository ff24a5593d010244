#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace quorvel {

class LabelWidget;

// What a screen reader is told, unasked, of a card window's changes: a mark set or taken off
// ("B 7 checked"), a new heading caption ("REACH!"), a new card (the heading again). Screen
// readers drop news of objects without the focus, and the cells never take it, so the news
// comes from one object of its own, a notification, once per turn of the event loop.
// It lives as a child object of the window, and labels find it there.
class ScreenReaderNews final : public QObject {
 public:
  explicit ScreenReaderNews(QWidget* window);

  // The news of the window that holds this widget, if that window has any.
  static ScreenReaderNews* Of(const QWidget& widget);

  // A label's caption was set (a cell's number, or the heading's text).
  void CaptionSet(const LabelWidget& label);
  // A cell's mark was set or taken off.
  void MarkChanged(const LabelWidget& label);

  // The text last told, and how many times news was told. By value: a QString copy only
  // counts a reference.
  // cppcheck-suppress returnByReference
  QString LastMessage() const { return lastMessage_; }
  int TellCount() const { return tellCount_; }

 private:
  void Schedule();
  void Flush();
  QString Compose() const;
  void Tell(const QString& message);

  QWidget* window_;
  const LabelWidget* heading_ = nullptr;
  QString toldHeading_;
  std::vector<const LabelWidget*> marks_;
  bool headingSet_ = false;
  bool dealt_ = false;
  bool scheduled_ = false;
  bool quiet_ = false;
  QString lastMessage_;
  int tellCount_ = 0;
};

}  // namespace quorvel
