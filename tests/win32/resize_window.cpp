// Gives the card window, found by its title, a client area of the size asked for, through
// Win32 from a second process: as a window manager's resize reaches a Windows program.
//   resize_window WIDTH HEIGHT
// Prints the client size the window then reports. Exit status 1 when the window is missing or
// refuses the size.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: resize_window WIDTH HEIGHT\n", stderr);
    return 2;
  }
  const int width = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
  const int height = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
  HWND window = FindWindowW(nullptr, L"Quorvel ver1.0");
  if (window == nullptr) {
    std::fputs("resize_window: no window titled \"Quorvel ver1.0\"\n", stderr);
    return 1;
  }
  // The frame around the client area, whatever its size at this dpi.
  RECT outer{};
  RECT client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int frameWidth = (outer.right - outer.left) - client.right;
  const int frameHeight = (outer.bottom - outer.top) - client.bottom;
  SetWindowPos(window, nullptr, 0, 0, width + frameWidth, height + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetClientRect(window, &client);
  std::printf("%ld x %ld\n", client.right, client.bottom);
  return client.right == width && client.bottom == height ? 0 : 1;
}
