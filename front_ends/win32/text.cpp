/*
 * Converts in two calls: the first only measures the UTF-16 length, the second fills a string of
 * that size.
 */
#include "front_ends/win32/text.h"

#include <stdexcept>

#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

std::wstring Widen(std::string_view utf8) {
  // MultiByteToWideChar fails on a zero length, so empty text would otherwise throw as invalid.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0) throw std::runtime_error("a text is not valid UTF-8");
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), length);
  return out;
}

}  // namespace quorvel::win32
