// The display check cannot probe every platform beforehand (an EGL driver, a device in use);
// what it cannot tell, Qt finds out during its start and ends with a fatal message. This turns
// that into the program's own one line.
#include "app/qt/display_check_guard.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// One message of Qt's, held with copies of its context's strings.
struct HeldMessage {
  QtMsgType type;
  int line;
  std::string file, function, category;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage>* held = nullptr;
std::string* platforms = nullptr;

std::string FirstLine(const QString& text) { return text.section(u'\n', 0, 0).trimmed().toLocal8Bit().toStdString(); }

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString loaded = QGuiApplication::platformName();
    const std::string platform = loaded.isEmpty() ? *platforms : loaded.toLocal8Bit().toStdString();
    // Qt's fatal line is often terse ("EGL error"); the warning before it says more.
    std::string reason = FirstLine(text);
    if (!held->empty() && !held->back().text.trimmed().isEmpty()) reason += " (" + FirstLine(held->back().text) + ")";
    std::fprintf(stderr, "quorvel: cannot start on Qt platform \"%s\": %s\n", platform.c_str(), reason.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  held->push_back({type, context.line, context.file ? context.file : "", context.function ? context.function : "",
                   context.category ? context.category : "", text});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard(std::string platforms_) {
  platforms = new std::string(std::move(platforms_));
  held = new std::vector<HeldMessage>;
  previous = qInstallMessageHandler(&Hold);
}

DisplayStartGuard::~DisplayStartGuard() {
  qInstallMessageHandler(previous);
  for (const HeldMessage& m : *held) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    qt_message_output(m.type, context, m.text);
  }
  delete held;
  held = nullptr;
  delete platforms;
  platforms = nullptr;
}

}  // namespace quorvel
