// Without a display Qt prints several lines and aborts with a core dump; the program instead
// says in one line which displays it could not use and exits with status 1. It walks the
// platforms in the order Qt 6 tries them and stops at the first that will start, so it never
// refuses a start that Qt would make.
// X and Wayland headers stay in this file: they must not meet the window code.
#include "app/display_check.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

// The last value of a Qt option given as "-name value" or "--name value" (Qt keeps the last).
const char* OptionValue(int argc, char** argv, std::string_view name) {
  const char* value = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.starts_with('-') && arg.substr(1) == name) value = argv[++i];
  }
  return value;
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The platforms Qt tries, in order, lowercased and without their ":options": -platform, else
// QT_QPA_PLATFORM (a list such as "wayland;xcb"), else "wayland;xcb" when WAYLAND_DISPLAY is set
// (even empty) or the session is a Wayland one, whatever the desktop, and "xcb" otherwise.
std::vector<std::string> PlatformNames(int argc, char** argv) {
  const char* named = OptionValue(argc, argv, "platform");
  if (named == nullptr) named = NonEmptyEnv("QT_QPA_PLATFORM");
  if (named == nullptr) {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         (session != nullptr && std::string_view(session) == "wayland");
    named = wayland ? "wayland;xcb" : "xcb";
  }
  std::vector<std::string> names;
  for (const QString& entry : QString::fromLocal8Bit(named).split(u';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(u':', 0, 0, QString::SectionSkipEmpty).toLower();
    if (!name.isEmpty()) names.push_back(name.toStdString());
  }
  return names;
}

// The folders Qt searches for platform plugins: the one named by -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each QT_PLUGIN_PATH entry, in Qt's own
// plugin folder and beside the executable.
QStringList PluginFolders(int argc, char** argv) {
  QStringList folders;
  const char* direct = OptionValue(argc, argv, "platformpluginpath");
  if (direct == nullptr) direct = NonEmptyEnv("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (direct != nullptr) folders << QString::fromLocal8Bit(direct);
  QStringList roots = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  roots << QLibraryInfo::path(QLibraryInfo::PluginsPath)
        << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
  for (const QString& root : roots) folders << root + QStringLiteral("/platforms");
  return folders;
}

// Whether a platform plugin in those folders answers to `name`, read from the plugins' metadata
// as Qt reads it, without loading them.
bool HasPlatformPlugin(const QStringList& folders, const std::string& name) {
  const QString key = QString::fromStdString(name);
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!QLibrary::isLibrary(file)) continue;
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      if (meta.value(QStringLiteral("IID")).toString() !=
          QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3")) {
        continue;
      }
      const QJsonArray keys = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      for (const auto& k : keys) {
        if (k.toString().compare(key, Qt::CaseInsensitive) == 0) return true;
      }
    }
  }
  return false;
}

// Why Qt's X11 plugin cannot open its display, or empty when it can.
std::string XDisplayFault(int argc, char** argv) {
  const char* display = OptionValue(argc, argv, "display");
  if (display == nullptr) display = NonEmptyEnv("DISPLAY");
  if (display == nullptr) return "no display: DISPLAY is not set";
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened ? std::string() : "cannot open display \"" + std::string(display) + "\"";
}

// Why Qt's Wayland plugin cannot reach its compositor, or empty when it can. The probe makes
// the same call as the plugin, so it finds the same socket.
std::string WaylandDisplayFault() {
  // A socket handed over in WAYLAND_SOCKET serves one connection only: leave it to Qt.
  if (NonEmptyEnv("WAYLAND_SOCKET") != nullptr) return {};
  // libwayland logs its own reasons to standard error; the one line below says them. Then its
  // default logger (plain stderr) comes back, for Qt's session.
  wl_log_set_handler_client([](const char*, va_list) {});
  wl_display* display = wl_display_connect(nullptr);
  wl_log_set_handler_client([](const char* format, va_list args) { std::vfprintf(stderr, format, args); });
  if (display != nullptr) {
    wl_display_disconnect(display);
    return {};
  }
  const char* name = NonEmptyEnv("WAYLAND_DISPLAY");
  if (name == nullptr) return "no Wayland display: WAYLAND_DISPLAY is not set";
  std::string fault = "cannot open Wayland display \"" + std::string(name) + "\"";
  if (name[0] != '/' && NonEmptyEnv("XDG_RUNTIME_DIR") == nullptr) fault += ": XDG_RUNTIME_DIR is not set";
  return fault;
}

}  // namespace

std::optional<int> CheckDisplay(int argc, char** argv) {
  std::string faults;
  QStringList folders;  // found only when a plugin other than X11's is named
  for (const std::string& name : PlatformNames(argc, argv)) {
    std::string fault;
    if (name == "xcb") {
      // The X11 plugin ships with Qt's own GUI library (libqt6gui6 on Debian): always there.
      fault = XDisplayFault(argc, argv);
    } else {
      if (folders.isEmpty()) folders = PluginFolders(argc, argv);
      if (!HasPlatformPlugin(folders, name)) {
        fault = "no Qt platform plugin \"" + name + "\" is installed";
      } else if (name.starts_with("wayland")) {
        fault = WaylandDisplayFault();
      } else {
        return std::nullopt;  // a platform with no display to check, such as offscreen
      }
    }
    if (fault.empty()) return std::nullopt;
    faults += (faults.empty() ? "" : "; ") + fault;
  }
  if (faults.empty()) return std::nullopt;  // nothing named: Qt says so itself
  std::fprintf(stderr, "quorvel: %s\n", faults.c_str());
  return 1;
}

}  // namespace quorvel
