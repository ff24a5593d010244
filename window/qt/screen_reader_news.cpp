#include "window/qt/screen_reader_news.h"

#include <QAccessible>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "window/qt/label_widget.h"

namespace quorvel {
namespace {

constexpr char kNewsName[] = "screen-reader-news";

bool IsCell(const LabelWidget& label) { return label.Index() != 0 && label.Clickable(); }

QString SpokenName(const LabelWidget& label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<LabelWidget*>(&label));
  return iface ? iface->text(QAccessible::Name) : label.CaptionText();
}

}  // namespace

ScreenReaderNews::ScreenReaderNews(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QString::fromLatin1(kNewsName));
}

ScreenReaderNews* ScreenReaderNews::Of(const QWidget& widget) {
  const QWidget* window = widget.window();
  for (QObject* child : window->children()) {
    if (child->objectName() == QLatin1String(kNewsName)) return dynamic_cast<ScreenReaderNews*>(child);
  }
  return nullptr;
}

void ScreenReaderNews::CaptionSet(const LabelWidget& label) {
  // Cells take new numbers only in a deal; the one lone label that changes is the heading.
  if (IsCell(label)) {
    dealt_ = true;
  } else {
    heading_ = &label;
    headingSet_ = true;
  }
  Schedule();
}

void ScreenReaderNews::MarkChanged(const LabelWidget& label) {
  if (!IsCell(label) || label.isHidden()) return;
  if (std::ranges::find(marks_, &label) == marks_.end()) marks_.push_back(&label);
  Schedule();
}

// A click or a deal changes many labels; the reader hears them once, together, when it is done.
void ScreenReaderNews::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  // Changes made before the window shows (its first deal) are no news: nobody has heard the card.
  quiet_ = !window_->isVisible();
  QTimer::singleShot(0, this, [this] { Flush(); });
}

void ScreenReaderNews::Flush() {
  const QString message = quiet_ ? QString() : Compose();
  if (heading_) toldHeading_ = heading_->CaptionText();
  marks_.clear();
  headingSet_ = dealt_ = scheduled_ = quiet_ = false;
  if (!message.isEmpty()) Tell(message);
}

QString ScreenReaderNews::Compose() const {
  QString heading = heading_ ? heading_->CaptionText() : QString();
  // A new card: its heading says so; the marks it took off are no news.
  if (dealt_) return heading;
  QStringList parts;
  for (const LabelWidget* cell : marks_) {
    parts << SpokenName(*cell) + (cell->BorderStyle() == 1 ? QStringLiteral(" checked") : QStringLiteral(" not checked"));
  }
  if (headingSet_ && heading != toldHeading_) parts << heading;
  return parts.join(QStringLiteral(". "));
}

void ScreenReaderNews::Tell(const QString& message) {
  lastMessage_ = message;
  ++tellCount_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(window_, message);
  QAccessible::updateAccessibility(&announcement);
#else
  // Orca 43 speaks a notification that shows, so the news object shows itself anew each time.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace quorvel
