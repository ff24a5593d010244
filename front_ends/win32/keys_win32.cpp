/*
 * Maps virtual keys to the card window's keys, with modifiers read as they stood when the message
 * was queued.
 */
#include "front_ends/win32/keys_win32.h"

namespace quorvel::win32 {
namespace {

// The high bit means down; the low bit is only the toggle state.
bool Held(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

std::optional<Key> KeyOf(WPARAM virtualKey, LPARAM keyData) {
  if (Held(VK_CONTROL) || Held(VK_MENU)) return std::nullopt;
  switch (virtualKey) {
    case VK_TAB: return Held(VK_SHIFT) ? Key::BackTab : Key::Tab;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_SPACE: return Key::Space;
    // Bit 24 set, as in 0x011C0001, gives Enter; 0x001C0001 gives Return.
    case VK_RETURN: return (keyData & (1L << 24)) != 0 ? Key::Enter : Key::Return;
    default: return std::nullopt;
  }
}

}  // namespace quorvel::win32
