// A least XSETTINGS manager: owns _XSETTINGS_S0 and serves one setting, Xft/DPI, as a desktop's
// settings daemon does. Starts at DPI; each line read from standard input is a new dpi, set at
// once (it answers "set N" once the server has it). Ends at the end of its input.
//   xsettings_manager DPI
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The settings property: little-endian, one integer setting.
std::vector<uint8_t> Settings(uint32_t serial, int dpi) {
  std::vector<uint8_t> out = {0, 0, 0, 0};  // LSBFirst, padding
  Put32(out, serial);
  Put32(out, 1);
  const std::string name = "Xft/DPI";
  out.push_back(0);  // XSettingsTypeInteger
  out.push_back(0);
  out.push_back(static_cast<uint8_t>(name.size()));
  out.push_back(0);
  out.insert(out.end(), name.begin(), name.end());
  while (out.size() % 4 != 0) out.push_back(0);
  Put32(out, serial);                          // last change
  Put32(out, static_cast<uint32_t>(dpi * 1024));  // Xft/DPI is in 1/1024 dots per inch
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: xsettings_manager DPI\n", stderr);
    return 2;
  }
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t owner = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t selection = Atom(c, "_XSETTINGS_S0");
  const xcb_atom_t property = Atom(c, "_XSETTINGS_SETTINGS");
  const xcb_atom_t manager = Atom(c, "MANAGER");
  uint32_t serial = 0;
  auto set = [&](int dpi) {
    const std::vector<uint8_t> data = Settings(serial++, dpi);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, owner, property, property, 8, static_cast<uint32_t>(data.size()),
                        data.data());
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the server has it
  };
  set(std::atoi(argv[1]));
  xcb_set_selection_owner(c, owner, selection, XCB_CURRENT_TIME);
  xcb_client_message_event_t announce{};
  announce.response_type = XCB_CLIENT_MESSAGE;
  announce.format = 32;
  announce.window = screen->root;
  announce.type = manager;
  announce.data.data32[0] = XCB_CURRENT_TIME;
  announce.data.data32[1] = selection;
  announce.data.data32[2] = owner;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&announce));
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::printf("set %s\n", argv[1]);
  std::fflush(stdout);
  for (std::string line; std::getline(std::cin, line);) {
    set(std::atoi(line.c_str()));
    std::printf("set %s\n", line.c_str());
    std::fflush(stdout);
  }
  xcb_disconnect(c);
  return 0;
}
