#pragma once

#include <string>
#include <string_view>

namespace quorvel::win32 {

// UTF-8 to UTF-16, as the window keeps captions in the one and Windows takes the other.
// Throws std::runtime_error for text that is not valid UTF-8.
std::wstring Widen(std::string_view utf8);

}  // namespace quorvel::win32
