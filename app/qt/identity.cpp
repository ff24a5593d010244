#include "app/qt/identity.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <string_view>

#include "identity_values.h"
#include "resources/icon/application_icon.h"

namespace quorvel {
namespace {

constexpr const char kHelp[] =
    "Usage: " QUORVEL_NAME " [Qt options]\n"
    "       " QUORVEL_NAME " --version | --help\n"
    QUORVEL_SUMMARY ".\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the program's name and version and exit\n"
    "\n"
    "Any other argument is left to Qt (for example -platform or -style).\n";

// Exit status of an info option: failure when the text could not be written out.
int Flushed() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1; }

}  // namespace

void ApplyIdentity(QApplication& app) {
  app.setApplicationName(QStringLiteral(QUORVEL_NAME));
  app.setApplicationVersion(QStringLiteral(QUORVEL_VERSION_TEXT));
  // The desktop entry's name, so that a dock pairs the window with its launcher.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
  app.setWindowIcon(ApplicationIcon());
}

std::optional<int> HandleInfoOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::fputs(QUORVEL_NAME " " QUORVEL_VERSION_TEXT "\n", stdout);
      return Flushed();
    }
    if (arg == "--help") {
      std::fputs(kHelp, stdout);
      return Flushed();
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
