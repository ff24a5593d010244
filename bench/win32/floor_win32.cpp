// The least Win32 window, the floor the Windows build is measured against under Wine: the
// card's title and client size, its heading rectangle lavender and two white cells that turn
// silver (and back) on a left press, painted with FillRect and nothing else.
#include <windows.h>

namespace {

constexpr int kClientWidth = 374;
constexpr int kClientHeight = 454;
constexpr RECT kHeading{8, 8, 8 + 257, 8 + 41};
// Cells 1 and 25, where the probe clicks.
constexpr RECT kCells[] = {{16, 112, 16 + 57, 112 + 57}, {304, 368, 304 + 57, 368 + 57}};

bool marks[2] = {false, false};
HBRUSH lavender, white, silver;

void PaintCell(HDC dc, int i) { FillRect(dc, &kCells[i], marks[i] ? silver : white); }

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      FillRect(dc, &kHeading, lavender);
      for (int i = 0; i < 2; ++i) PaintCell(dc, i);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      for (int i = 0; i < 2; ++i) {
        if (!PtInRect(&kCells[i], at)) continue;
        marks[i] = !marks[i];
        HDC dc = GetDC(window);
        PaintCell(dc, i);
        ReleaseDC(window, dc);
      }
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  lavender = CreateSolidBrush(RGB(192, 192, 255));
  white = CreateSolidBrush(RGB(255, 255, 255));
  silver = CreateSolidBrush(RGB(192, 192, 192));
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = CreateSolidBrush(RGB(224, 224, 224));
  windowClass.lpszClassName = L"QuorvelFloor";
  if (RegisterClassW(&windowClass) == 0) return 1;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Quorvel ver1.0", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
