#include "front_ends/win32/message_trust.h"

namespace quorvel::win32 {

bool OnlyEverSent(UINT message) {
  switch (message) {
    case WM_NCCREATE:
    case WM_DPICHANGED:
    case WM_GETDPISCALEDSIZE:
    case WM_GETDLGCODE:
      return true;
    default:
      return false;
  }
}

bool SentFromAnotherThread() { return (InSendMessageEx(nullptr) & ISMEX_SEND) != 0; }

std::optional<RECT> ReadRect(LPARAM address) {
  if (address == 0) return std::nullopt;
  RECT rect{};
  SIZE_T read = 0;
  // Fails, instead of faulting, where the memory is not there or not readable.
  if (ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), &rect, sizeof rect, &read) == 0 ||
      read != sizeof rect) {
    return std::nullopt;
  }
  return rect;
}

}  // namespace quorvel::win32
