// A pointer device for a headless wlroots compositor, which has none: a virtual pointer
// (zwlr_virtual_pointer_v1) held for as long as standard input is open, so that programs see a
// pointer on the seat from their start. Each line read is a command, answered "ok" once the
// compositor has handled it (each in a frame of its own, so that the caller can see it arrive
// before sending the next):
//   move X Y   the pointer to a point of the layout (logical pixels)
//   press      the left button down
//   release    the left button up
// Usage: virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT   (WAYLAND_DISPLAY names the compositor)
// The protocol's two interfaces are declared here, requests in protocol order, as far as the
// ones used: no generated code is needed for four requests.
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

extern const wl_interface kVirtualPointer;

const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kVirtualPointer};
const wl_message kManagerRequests[] = {
    {"create_virtual_pointer", "?on", kCreateTypes},
    {"destroy", "", nullptr},
};
const wl_interface kManager = {"zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};

const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},
    {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},
    {"axis", "uuf", kNoTypes},
    {"frame", "", nullptr},
    {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes},
    {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", nullptr},
};
const wl_interface kVirtualPointer = {"zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr};

enum : uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };
constexpr uint32_t kLeftButton = 0x110;  // BTN_LEFT

struct Globals {
  wl_proxy* manager = nullptr;
  wl_seat* seat = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, kManager.name) == 0) {
    globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManager, 1));
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n", stderr);
    return 2;
  }
  const auto width = static_cast<uint32_t>(std::atoi(argv[1]));
  const auto height = static_cast<uint32_t>(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("virtual_pointer: cannot connect to the Wayland display\n", stderr);
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr || globals.seat == nullptr) {
    std::fputs("virtual_pointer: the compositor offers no virtual pointer\n", stderr);
    return 1;
  }
  auto* pointer = wl_proxy_marshal_constructor(globals.manager, 0, &kVirtualPointer, globals.seat, nullptr);
  wl_display_roundtrip(display);
  std::puts("ok");
  std::fflush(stdout);
  uint32_t time = 1;
  char line[128];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    unsigned x = 0;
    unsigned y = 0;
    if (std::sscanf(line, "move %u %u", &x, &y) == 2) {
      wl_proxy_marshal(pointer, kMotionAbsolute, time++, x, y, width, height);
    } else if (std::strcmp(line, "press\n") == 0 || std::strcmp(line, "release\n") == 0) {
      const uint32_t state = line[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED;
      wl_proxy_marshal(pointer, kButton, time++, kLeftButton, state);
    } else {
      std::fprintf(stderr, "virtual_pointer: unknown command: %s", line);
      return 2;
    }
    wl_proxy_marshal(pointer, kFrame);
    if (wl_display_roundtrip(display) < 0) break;
    std::puts("ok");
    std::fflush(stdout);
  }
  wl_proxy_marshal(pointer, kDestroy);
  wl_proxy_destroy(pointer);
  wl_display_roundtrip(display);
  const int error = wl_display_get_error(display);
  wl_display_disconnect(display);
  if (error != 0) {
    std::fprintf(stderr, "virtual_pointer: protocol error %d\n", error);
    return 1;
  }
  return 0;
}
