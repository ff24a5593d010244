// Without a display Qt's X11 plugin prints several lines and aborts with a core dump; the
// program says which display it could not open and exits with status 1 instead.
// X headers stay in this file: they must not meet the window code.
#include "app/display_check.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quorvel {
namespace {

// The value of a Qt option given as "-name value" (or "--name value", as Qt reads it), or null.
const char* OptionValue(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.starts_with('-') && arg.substr(1) == name) return argv[i + 1];
  }
  return nullptr;
}

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Whether Qt will take its X11 plugin: named first by -platform or QT_QPA_PLATFORM (a list
// such as "wayland;xcb" is tried in order, "xcb:..." carries plugin options), or chosen by
// default, which is X11 unless the desktop session is a Wayland one.
bool PlatformIsXcb(int argc, char** argv) {
  const char* named = OptionValue(argc, argv, "platform");
  if (named == nullptr) named = NonEmptyEnv("QT_QPA_PLATFORM");
  if (named == nullptr) {
    const char* session = NonEmptyEnv("XDG_SESSION_TYPE");
    return session == nullptr || std::string_view(session) != "wayland" ||
           NonEmptyEnv("WAYLAND_DISPLAY") == nullptr;
  }
  const std::string_view platform = named;
  return platform.substr(0, platform.find_first_of(";:")) == "xcb";
}

}  // namespace

std::optional<int> CheckDisplay(int argc, char** argv) {
  if (!PlatformIsXcb(argc, argv)) return std::nullopt;
  const char* display = OptionValue(argc, argv, "display");
  if (display == nullptr) display = NonEmptyEnv("DISPLAY");
  if (display == nullptr) {
    std::fputs("quorvel: no display: DISPLAY is not set\n", stderr);
    return 1;
  }
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (opened) return std::nullopt;
  std::fprintf(stderr, "quorvel: cannot open display \"%s\"\n", display);
  return 1;
}

}  // namespace quorvel
