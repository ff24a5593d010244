#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// UTF-8 to UTF-16 and back, as the window keeps captions in the one and Windows takes the other.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quorvel
