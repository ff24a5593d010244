/*
 * Pumps the thread's messages until WM_QUIT, dropping posted ones that Windows only sends.
 */
#include "front_ends/win32/message_loop.h"

#include "front_ends/win32/message_trust.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (OnlyEverSent(message.message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // WM_QUIT's wParam is the code given to PostQuitMessage: 0 from the form's WM_DESTROY.
  return static_cast<int>(message.wParam);
}

}  // namespace quorvel::win32
