// Sends and posts the card window, found by its title, the messages whose numbers or pointers
// a program must not believe from another process: WM_DPICHANGED with no rectangle, with a
// pointer into this process's memory and with one to nothing; WM_GETDPISCALEDSIZE with no size
// to fill in; WM_NCCREATE with no creation; WM_GETDLGCODE to RESET with no message. Each sent
// one must be answered and leave the window where it was, at its size and shown. Then, after
// the posted ones, it posts a click on cell 1 (client point X, Y), which the window handles
// after them.
//   send_messages X Y
// Exit status 1 when the window is missing, stops answering, or moves, resizes or hides.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Message {
  const char* what;
  bool toButton;
  bool post;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: send_messages X Y\n", stderr);
    return 2;
  }
  const auto x = static_cast<WORD>(std::wcstol(argv[1], nullptr, 10));
  const auto y = static_cast<WORD>(std::wcstol(argv[2], nullptr, 10));
  HWND window = FindWindowW(nullptr, L"Quorvel ver1.0");
  HWND button = window == nullptr ? nullptr : FindWindowExW(window, nullptr, L"Button", nullptr);
  if (window == nullptr || button == nullptr) {
    std::fputs("send_messages: no window titled \"Quorvel ver1.0\" with its button\n", stderr);
    return 1;
  }
  // A rectangle far off the screen, in this process's memory: no pointer of the window's.
  static RECT offScreen{-32765, -32765, -32661, -32764};
  const auto here = reinterpret_cast<LPARAM>(&offScreen);
  const LPARAM nowhere = 0x10;
  const WPARAM dpi192 = MAKEWPARAM(192, 192);
  const Message messages[] = {
      {"WM_DPICHANGED 192 dpi, no rectangle", false, false, WM_DPICHANGED, dpi192, 0},
      {"WM_DPICHANGED 192 dpi, a rectangle of this process", false, false, WM_DPICHANGED, dpi192, here},
      {"WM_DPICHANGED 96 dpi, a rectangle of this process", false, false, WM_DPICHANGED, MAKEWPARAM(96, 96), here},
      {"WM_DPICHANGED 192 dpi, a pointer to nothing", false, false, WM_DPICHANGED, dpi192, nowhere},
      {"WM_DPICHANGED 0 dpi, no rectangle", false, false, WM_DPICHANGED, 0, 0},
      {"WM_GETDPISCALEDSIZE 192 dpi, no size", false, false, WM_GETDPISCALEDSIZE, 192, 0},
      {"WM_GETDPISCALEDSIZE 192 dpi, a pointer to nothing", false, false, WM_GETDPISCALEDSIZE, 192, nowhere},
      {"WM_NCCREATE, no creation", false, false, WM_NCCREATE, 0, 0},
      {"WM_NCCREATE, a pointer to nothing", false, false, WM_NCCREATE, 0, nowhere},
      {"WM_GETDLGCODE to RESET, a pointer to nothing", true, false, WM_GETDLGCODE, VK_RETURN, nowhere},
      {"posted WM_DPICHANGED 192 dpi, no rectangle", false, true, WM_DPICHANGED, dpi192, 0},
      {"posted WM_DPICHANGED 192 dpi, a rectangle of this process", false, true, WM_DPICHANGED, dpi192, here},
      {"posted WM_GETDPISCALEDSIZE 192 dpi, no size", false, true, WM_GETDPISCALEDSIZE, 192, 0},
      {"posted WM_NCCREATE, a pointer to nothing", false, true, WM_NCCREATE, 0, nowhere},
      {"posted WM_GETDLGCODE to RESET, a pointer to nothing", true, true, WM_GETDLGCODE, VK_RETURN, nowhere},
  };
  RECT before{};
  GetWindowRect(window, &before);
  int failures = 0;
  for (const Message& m : messages) {
    HWND to = m.toButton ? button : window;
    SetLastError(0);
    DWORD_PTR result = 0;
    const bool delivered = m.post ? PostMessageW(to, m.message, m.wParam, m.lParam) != 0
                                  : SendMessageTimeoutW(to, m.message, m.wParam, m.lParam, SMTO_ABORTIFHUNG, 5000,
                                                        &result) != 0;
    // The system itself may refuse to carry a message whose pointer it cannot pass on; a
    // window that does not answer in time is what fails.
    const DWORD error = delivered ? 0 : GetLastError();
    RECT after{};
    const bool there = IsWindow(window) != 0 && GetWindowRect(window, &after) != 0;
    const bool ok = error != ERROR_TIMEOUT && there && Same(before, after) && IsWindowVisible(window) != 0;
    std::printf("%s: %s", m.what, ok ? "ok" : "FAIL");
    if (!delivered) std::printf(" (not carried: error %lu)", error);
    if (!ok) {
      std::printf(" (window %s at %ld,%ld %ld x %ld)", there ? "there" : "gone", after.left, after.top,
                  after.right - after.left, after.bottom - after.top);
      ++failures;
    }
    std::printf("\n");
  }
  // Handled after every posted message above, in the order posted.
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  std::printf("%d of %zu messages failed\n", failures, sizeof messages / sizeof messages[0]);
  std::fflush(stdout);
  return failures == 0 ? 0 : 1;
}
