// Without a display Qt prints several lines and aborts with a core dump; the program instead
// says in one line which displays it could not use and exits with status 1. It walks the
// platforms in the order Qt 6 tries them and stops at the first that will start, so it never
// refuses a start that Qt would make.
// X and Wayland headers stay in this file: they must not meet the window code. libwayland-client
// is loaded only when a Wayland platform is to be tried, so that an X11 start never maps it.
#include "app/qt/display_check.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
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

// A platform Qt will try: its name, lowercased, and its ":"-separated options ("fb=/dev/fb1").
struct Platform {
  std::string name;
  QStringList options;
};

// The platforms Qt tries, in order: -platform, else QT_QPA_PLATFORM (a list such as
// "wayland;xcb"), else "wayland;xcb" when WAYLAND_DISPLAY is set (even empty) or the session is
// a Wayland one, whatever the desktop, and "xcb" otherwise.
std::vector<Platform> Platforms(int argc, char** argv) {
  const char* named = OptionValue(argc, argv, "platform");
  if (named == nullptr) named = NonEmptyEnv("QT_QPA_PLATFORM");
  if (named == nullptr) {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         (session != nullptr && std::string_view(session) == "wayland");
    named = wayland ? "wayland;xcb" : "xcb";
  }
  std::vector<Platform> platforms;
  for (const QString& entry : QString::fromLocal8Bit(named).split(u';', Qt::SkipEmptyParts)) {
    QStringList parts = entry.split(u':', Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    const QString name = parts.takeFirst().toLower();
    platforms.push_back({name.toStdString(), parts});
  }
  return platforms;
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
  // Given somewhere to put the screen number, libxcb checks it against the server's screens;
  // without, it accepts any, and Qt's plugin then finds no screen and aborts.
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display, &screen);
  const int error = xcb_connection_has_error(connection);
  std::string fault;
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN ||
      (error == 0 && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))) {
    fault = "display \"" + std::string(display) + "\" has no screen " + std::to_string(screen);
  } else if (error != 0) {
    fault = "cannot open display \"" + std::string(display) + "\"";
  }
  xcb_disconnect(connection);
  return fault;
}

// The calls of libwayland-client the probe makes, looked up in the library once it is loaded.
// The protocol's inline requests (wl_display_sync and the callback's) are spelt out with the
// core calls they stand for, as they would otherwise name the library's symbols at link time.
struct WaylandClient {
  void* library = nullptr;
  decltype(&::wl_display_connect) connect = nullptr;
  decltype(&::wl_display_disconnect) disconnect = nullptr;
  decltype(&::wl_display_get_fd) getFd = nullptr;
  decltype(&::wl_display_prepare_read) prepareRead = nullptr;
  decltype(&::wl_display_cancel_read) cancelRead = nullptr;
  decltype(&::wl_display_read_events) readEvents = nullptr;
  decltype(&::wl_display_dispatch_pending) dispatchPending = nullptr;
  decltype(&::wl_display_flush) flush = nullptr;
  decltype(&::wl_log_set_handler_client) setLogHandler = nullptr;
  decltype(&::wl_proxy_marshal_flags) marshalFlags = nullptr;
  decltype(&::wl_proxy_get_version) proxyVersion = nullptr;
  decltype(&::wl_proxy_add_listener) addListener = nullptr;
  decltype(&::wl_proxy_destroy) destroy = nullptr;
  const wl_interface* callbackInterface = nullptr;
};

// libwayland-client with every call the probe makes, or nothing when it or one of them is missing.
std::optional<WaylandClient> LoadWaylandClient() {
  WaylandClient client;
  client.library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  if (client.library == nullptr) return std::nullopt;
  bool complete = true;
  auto find = [&](auto& call, const char* name) {
    call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(client.library, name));
    complete = complete && call != nullptr;
  };
  find(client.connect, "wl_display_connect");
  find(client.disconnect, "wl_display_disconnect");
  find(client.getFd, "wl_display_get_fd");
  find(client.prepareRead, "wl_display_prepare_read");
  find(client.cancelRead, "wl_display_cancel_read");
  find(client.readEvents, "wl_display_read_events");
  find(client.dispatchPending, "wl_display_dispatch_pending");
  find(client.flush, "wl_display_flush");
  find(client.setLogHandler, "wl_log_set_handler_client");
  find(client.marshalFlags, "wl_proxy_marshal_flags");
  find(client.proxyVersion, "wl_proxy_get_version");
  find(client.addListener, "wl_proxy_add_listener");
  find(client.destroy, "wl_proxy_destroy");
  client.callbackInterface = static_cast<const wl_interface*>(dlsym(client.library, "wl_callback_interface"));
  if (!complete || client.callbackInterface == nullptr) {
    dlclose(client.library);
    return std::nullopt;
  }
  return client;
}

// The wl_callback's one event, "done", as the protocol lays out its listener. libwayland calls
// the member through the table it is handed; no code of ours reads it.
struct CallbackListener {
  // cppcheck-suppress unusedStructMember
  void (*done)(void* data, wl_proxy* callback, std::uint32_t serial);
};

// Whether the compositor answers a round trip (the display's sync request) within the time: a
// socket that accepts and never answers would hang Qt's start for good.
bool WaylandAnswers(const WaylandClient& wl, wl_display* display, std::chrono::milliseconds limit) {
  constexpr std::uint32_t kSyncRequest = 0;  // wl_display.sync, which makes a wl_callback
  bool done = false;
  static constexpr CallbackListener kListener{
      [](void* data, wl_proxy*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
  auto* const proxy = reinterpret_cast<wl_proxy*>(display);
  wl_proxy* callback = wl.marshalFlags(proxy, kSyncRequest, wl.callbackInterface, wl.proxyVersion(proxy), 0, nullptr);
  if (callback == nullptr) return false;
  // The listener is handed over as the table of calls it is.
  wl.addListener(callback, reinterpret_cast<void (**)()>(const_cast<CallbackListener*>(&kListener)), &done);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done) {
    if (wl.prepareRead(display) != 0) {
      // Events are queued already: handle them, then look again.
      if (wl.dispatchPending(display) < 0) break;
      continue;
    }
    if (wl.flush(display) < 0 && errno != EAGAIN) {
      wl.cancelRead(display);
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd fd{wl.getFd(display), POLLIN, 0};
    if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
      wl.cancelRead(display);
      break;
    }
    if (wl.readEvents(display) < 0 || wl.dispatchPending(display) < 0) break;
  }
  wl.destroy(callback);
  return done;
}

constexpr std::chrono::milliseconds kWaylandAnswerTime{4000};

// Why Qt's Wayland plugin cannot reach its compositor, or empty when it can. The probe makes
// the same call as the plugin, so it finds the same socket. `stuck` tells a compositor that
// connects but does not answer: Qt's plugin then loads and waits for good, trying no other.
// The library stays loaded only when the compositor answers, as Qt's plugin then uses it.
std::string WaylandDisplayFault(bool& stuck) {
  // A socket handed over in WAYLAND_SOCKET serves one connection only: leave it to Qt.
  if (NonEmptyEnv("WAYLAND_SOCKET") != nullptr) return {};
  const std::optional<WaylandClient> wl = LoadWaylandClient();
  // Qt's Wayland plugin needs the library as much as the probe does.
  if (!wl) return "cannot load libwayland-client.so.0 for Qt platform \"wayland\"";
  // libwayland logs its own reasons to standard error; the one line below says them. Then its
  // default logger (plain stderr) comes back, for Qt's session.
  wl->setLogHandler([](const char*, va_list) {});
  wl_display* display = wl->connect(nullptr);
  wl->setLogHandler([](const char* format, va_list args) { std::vfprintf(stderr, format, args); });
  const char* name = NonEmptyEnv("WAYLAND_DISPLAY");
  std::string fault;
  if (display != nullptr) {
    const bool answers = WaylandAnswers(*wl, display, kWaylandAnswerTime);
    wl->disconnect(display);
    if (answers) return {};
    stuck = true;
    fault = "Wayland display \"" + std::string(name != nullptr ? name : "wayland-0") + "\" does not answer";
  } else if (name == nullptr) {
    fault = "no Wayland display: WAYLAND_DISPLAY is not set";
  } else {
    fault = "cannot open Wayland display \"" + std::string(name) + "\"";
    if (name[0] != '/' && NonEmptyEnv("XDG_RUNTIME_DIR") == nullptr) fault += ": XDG_RUNTIME_DIR is not set";
  }
  dlclose(wl->library);
  return fault;
}

// Whether some DRM card is there to open (the KMS device Qt picks among them).
bool HasDrmCard() {
  return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("card*")}, QDir::System).isEmpty();
}

// A KMS configuration file, which may name any device: then Qt's choice is not guessed.
bool KmsConfigNamed() {
  return NonEmptyEnv("QT_QPA_EGLFS_KMS_CONFIG") != nullptr || NonEmptyEnv("QT_QPA_KMS_CONFIG") != nullptr;
}

// Why the framebuffer platform has no device, or empty when it has: the one named by its
// "fb=" option, else /dev/fb0, else /dev/graphics/fb0, opened as Qt opens it; a DRM card
// instead when QT_QPA_FB_DRM asks for one.
std::string FramebufferFault(const QStringList& options) {
  if (qEnvironmentVariableIntValue("QT_QPA_FB_DRM") != 0) {
    return HasDrmCard() || KmsConfigNamed() ? std::string() : "no DRM device for Qt platform \"linuxfb\" (/dev/dri/card*)";
  }
  QString device;
  for (const QString& option : options) {
    if (option.startsWith(QStringLiteral("fb="))) device = option.mid(3);
  }
  if (device.isEmpty()) {
    device = QStringLiteral("/dev/fb0");
    if (!QFile::exists(device)) device = QStringLiteral("/dev/graphics/fb0");
    if (!QFile::exists(device)) return "no framebuffer device for Qt platform \"linuxfb\" (/dev/fb0)";
  }
  const QByteArray path = QFile::encodeName(device);
  int fd = open(path.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return "cannot open framebuffer device " + path.toStdString() + " for Qt platform \"linuxfb\": " +
           std::strerror(errno);
  }
  close(fd);
  return {};
}

// Why the EGL full-screen platform has no device, or empty when it may have: its KMS
// integrations, Qt's default, need a DRM card. Other integrations (X11, emulator) are left to Qt.
std::string EglfsFault() {
  const QString integration = qEnvironmentVariable("QT_QPA_EGLFS_INTEGRATION");
  const bool kms = integration.isEmpty() || integration == QStringLiteral("eglfs_kms") ||
                   integration == QStringLiteral("eglfs_kms_egldevice");
  if (!kms || HasDrmCard() || KmsConfigNamed()) return {};
  return "no DRM device for Qt platform \"eglfs\" (/dev/dri/card*)";
}

}  // namespace

std::string PlatformChoice(int argc, char** argv) {
  std::string choice;
  for (const Platform& platform : Platforms(argc, argv)) choice += (choice.empty() ? "" : " or ") + platform.name;
  return choice;
}

std::optional<int> CheckDisplay(int argc, char** argv) {
  std::string faults;
  QStringList folders;  // found only when a plugin other than X11's is named
  bool stuck = false;
  for (const Platform& platform : Platforms(argc, argv)) {
    const std::string& name = platform.name;
    std::string fault;
    if (name == "xcb") {
      // The X11 plugin ships with Qt's own GUI library (libqt6gui6 on Debian): always there.
      fault = XDisplayFault(argc, argv);
    } else {
      if (folders.isEmpty()) folders = PluginFolders(argc, argv);
      if (!HasPlatformPlugin(folders, name)) {
        fault = "no Qt platform plugin \"" + name + "\" is installed";
      } else if (name.starts_with("wayland")) {
        fault = WaylandDisplayFault(stuck);
      } else if (name == "linuxfb") {
        fault = FramebufferFault(platform.options);
      } else if (name == "eglfs") {
        fault = EglfsFault();
      } else {
        // A platform with no display to check, such as offscreen, or one whose device cannot
        // be told beforehand (DisplayStartGuard speaks for it if Qt gives up).
        return std::nullopt;
      }
    }
    if (fault.empty()) return std::nullopt;
    faults += (faults.empty() ? "" : "; ") + fault;
    if (stuck) break;
  }
  if (faults.empty()) return std::nullopt;  // nothing named: Qt says so itself
  std::fprintf(stderr, "quorvel: %s\n", faults.c_str());
  return 1;
}

}  // namespace quorvel
