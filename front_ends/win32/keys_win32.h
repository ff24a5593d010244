#pragma once

#include <optional>

#include "midend/keys.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// The card window's key for a WM_KEYDOWN's virtual key (Return and keypad Enter are both
// VK_RETURN, told apart by the extended-key bit), if it is one; none with Control or Alt held.
std::optional<Key> KeyOf(WPARAM virtualKey, LPARAM keyData);
// Whether a WM_KEYDOWN is a held key's repeat: the key was already down.
constexpr bool IsRepeat(LPARAM keyData) { return (keyData & (1L << 30)) != 0; }
// Whether a WM_CHAR is the character of a key the card window takes, to be swallowed.
constexpr bool IsCardKeyCharacter(WPARAM character) {
  return character == L'\r' || character == L'\t' || character == L' ';
}

}  // namespace quorvel::win32
