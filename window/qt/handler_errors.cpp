#include "window/handler_errors.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace quorvel {
namespace {

void ReportAndEnd(const QString& what) noexcept {
  std::fprintf(stderr, "quorvel: %s\n", what.toLocal8Bit().constData());
  QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Quorvel ver1.0"),
                        QStringLiteral("The program stopped because of an error:\n\n%1").arg(what));
  // Inside the event loop, leave it so the window is torn down in order; before it runs
  // (the first deal happens before the window shows) there is no loop to leave.
  if (QThread::currentThread()->loopLevel() > 0) {
    QApplication::exit(EXIT_FAILURE);
  } else {
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace

void InvokeHandler(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportAndEnd(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ReportAndEnd(QStringLiteral("unknown error"));
  }
}

}  // namespace quorvel
