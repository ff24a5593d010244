#include "front_ends/win32/form_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "midend/display_scale.h"
#include "midend/twips.h"
#include "front_ends/win32/keys_win32.h"
#include "front_ends/win32/label_painting.h"
#include "front_ends/win32/message_trust.h"
#include "front_ends/win32/pixel_rects.h"
#include "front_ends/win32/text.h"

namespace quorvel::win32 {
namespace {

constexpr const wchar_t* kClassName = L"QuorvelForm";
constexpr int kButtonId = 1;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;

[[noreturn]] void NoDisplay(const char* what) {
  std::fprintf(stderr, "quorvel: cannot open the window (%s, error %lu): is there a display?\n", what,
               GetLastError());
  std::exit(EXIT_FAILURE);
}

int Scale(int twips, int dpi) { return TwipsToPixels(twips, dpi); }

}  // namespace

FormView::FormView(const FormDesign& design) : design_(design) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &FormView::WindowProc;
  windowClass.hInstance = instance;
  // The application icon, resource 1; the small one is picked from the same group.
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = kClassName;
  // No CS_DBLCLKS: a quick second press is a press like any other, so it takes a mark off.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    NoDisplay("RegisterClassEx");
  }

  // First sized for the system's dpi; resized below if the window lands on another monitor.
  dpi_ = static_cast<int>(GetDpiForSystem());
  SIZE frame = FrameSize(dpi_);
  const std::wstring title = Widen(design_.title);
  hwnd_ = CreateWindowExW(kExStyle, kClassName, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                          frame.cy, nullptr, nullptr, instance, this);
  if (hwnd_ == nullptr) NoDisplay("CreateWindowEx");

  const int dpi = static_cast<int>(GetDpiForWindow(hwnd_));
  if (dpi != dpi_ && dpi > 0) {
    dpi_ = dpi;
    frame = FrameSize(dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  news_.emplace(hwnd_);
}

FormView::~FormView() {
  if (accessible_ != nullptr) {
    accessible_->Disconnect();
    accessible_->Release();
  }
  button_.reset();
  if (IsWindow(hwnd_)) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (bufferDc_ != nullptr) DeleteDC(bufferDc_);
  if (buffer_ != nullptr) DeleteObject(buffer_);
}

LabelView& FormView::AddLabel(ControlSource& label) {
  // The window is not shown yet: its first paint shows the label as it stands.
  return *labels_.emplace_back(std::make_unique<LabelControl>(*this, label));
}

ButtonView& FormView::AddButton(ControlSource& button) {
  button_ = std::make_unique<ButtonControl>(hwnd_, button, kButtonId);
  PlaceButton();
  return *button_;
}

void FormView::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  if (button_) button_->TakeFocus();
}

// At once: each change raised its WinEvent as it was made (Changed), so the news already
// follows them, and Windows keeps events of one thread in order.
void FormView::Announce(std::string_view news) { news_->Announce(news, NewsId()); }

void FormView::SetKeyboard(KeyboardInput& keyboard) {
  keyboard_ = &keyboard;
  if (button_) button_->SetKeyboard(keyboard);
}

void FormView::SetDesktopColoursHandler(std::function<void()> handler) {
  onDesktopColours_ = std::move(handler);
}

SIZE FormView::ClientSize() const {
  return {Scale(design_.clientWidth, dpi_), Scale(design_.clientHeight, dpi_)};
}

SIZE FormView::FrameSize(int dpi) const {
  RECT frame{0, 0, Scale(design_.clientWidth, dpi), Scale(design_.clientHeight, dpi)};
  AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void FormView::PlaceButton() {
  if (!button_) return;
  const ResolvedControl button = button_->Source().Resolved(dpi_);
  const RECT r = ToRect(button.rect);
  HDC dc = GetDC(hwnd_);
  HFONT font = fonts_.For(button.design->font, dpi_, dc);
  ReleaseDC(hwnd_, dc);
  SendMessageW(button_->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowPos(button_->Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(button_->Handle(), nullptr, TRUE);
}

void FormView::LabelChanged(const LabelControl& label, LabelChanges changes) {
  const ResolvedControl resolved = label.Resolved(dpi_);
  if (changes.looks && resolved.visible) {
    const RECT r = ToRect(resolved.rect);
    InvalidateRect(hwnd_, &r, FALSE);
  }
  const long child = resolved.readingIndex + 1;
  if (changes.focus) {
    if (resolved.focusMark) {
      focusCell_ = &label;
      // The window takes the focus from RESET (its WM_SETFOCUS tells screen readers), or has it.
      if (GetFocus() == hwnd_) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, child);
      } else {
        SetFocus(hwnd_);
      }
    } else if (focusCell_ == &label) {
      focusCell_ = nullptr;
    }
  }
  if (child == 0) return;
  if (changes.name) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, child);
  // A cell's border is its mark, which a screen reader reads as checked.
  if (changes.mark) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd_, OBJID_CLIENT, child);
}

void FormView::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client{};
  GetClientRect(hwnd_, &client);
  const SIZE size{std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)};
  if (bufferDc_ == nullptr || size.cx > bufferSize_.cx || size.cy > bufferSize_.cy) {
    if (bufferDc_ != nullptr) DeleteDC(bufferDc_);
    if (buffer_ != nullptr) DeleteObject(buffer_);
    bufferDc_ = CreateCompatibleDC(dc);
    buffer_ = CreateCompatibleBitmap(dc, size.cx, size.cy);
    SelectObject(bufferDc_, buffer_);
    bufferSize_ = size;
  }

  // The window's background, then every shown label back to front.
  SetDCBrushColor(bufferDc_, RGB(design_.back.red, design_.back.green, design_.back.blue));
  FillRect(bufferDc_, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  for (const auto& label : labels_) {
    const ResolvedControl resolved = label->Resolved(dpi_);
    if (!resolved.visible) continue;
    const RECT r = ToRect(resolved.rect);
    RECT overlap{};
    if (!IntersectRect(&overlap, &r, &ps.rcPaint)) continue;
    PaintLabel(bufferDc_, resolved, label->WideCaption(), fonts_.ForControl(*resolved.design, dpi_, bufferDc_));
  }
  BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
         ps.rcPaint.bottom - ps.rcPaint.top, bufferDc_, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  EndPaint(hwnd_, &ps);
}

void FormView::OnDpiChanged(int saidDpi, LPARAM suggestedRect) {
  // The system's dpi for the window, not the message's: another program can send this message
  // with any numbers, and any pointer. Without a change there is nothing to do.
  const int dpi = static_cast<int>(GetDpiForWindow(hwnd_));
  if (dpi == dpi_ || !SaneDpi(dpi)) return;
  dpi_ = dpi;
  PlaceButton();
  fonts_.KeepOnly(dpi_);  // after the button has let go of its old font
  // Windows' suggestion where it is one (readable, of a size the window can have at that dpi,
  // on a monitor); else the design's size at the new dpi, where the window stands.
  const SIZE frame = FrameSize(dpi_);
  RECT place{};
  GetWindowRect(hwnd_, &place);
  place.right = place.left + frame.cx;
  place.bottom = place.top + frame.cy;
  if (const auto suggested = saidDpi == dpi ? ReadRect(suggestedRect) : std::nullopt) {
    const long width = suggested->right - suggested->left;
    const long height = suggested->bottom - suggested->top;
    if (width > 0 && height > 0 && width <= 8L * frame.cx && height <= 8L * frame.cy &&
        MonitorFromRect(&*suggested, MONITOR_DEFAULTTONULL) != nullptr) {
      place = *suggested;
    }
  }
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT CALLBACK FormView::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The window's own creation only: another program can send WM_NCCREATE too, with any
    // pointer, which not even the default handling is given.
    if (lParam == 0 || SentFromAnotherThread() || GetWindowLongPtrW(hwnd, GWLP_USERDATA) != 0) return FALSE;
    auto* self = static_cast<FormView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT FormView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // Paint() fills the background with the rest, off screen
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN: {
      // The card window decides what the press lands on; the mouse is held for a press it
      // took until the release.
      const PixelPoint at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      pressing_ = pointer_ != nullptr && pointer_->Press(at, dpi_);
      if (pressing_) SetCapture(hwnd_);
      return 0;
    }
    case WM_LBUTTONUP: {
      const bool pressing = std::exchange(pressing_, false);
      if (GetCapture() == hwnd_) ReleaseCapture();
      const PixelPoint at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (pressing) pointer_->Release(at, dpi_);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the press ends without a release.
      if (reinterpret_cast<HWND>(lParam) != hwnd_ && std::exchange(pressing_, false)) pointer_->CancelPress();
      return 0;
    case WM_COMMAND:
      if (button_ && reinterpret_cast<HWND>(lParam) == button_->Handle() && HIWORD(wParam) == BN_CLICKED) {
        button_->Source().Click();
      }
      return 0;
    case WM_ACTIVATE:
      // The focus comes back with the window to its stop: RESET, or the card (the window).
      if (LOWORD(wParam) != WA_INACTIVE && button_) {
        if (focusCell_ != nullptr) {
          SetFocus(hwnd_);
        } else {
          button_->TakeFocus();
        }
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (focusCell_ != nullptr) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, ChildIdOf(*focusCell_));
      } else if (button_) {
        button_->TakeFocus();
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const std::optional<Key> key = KeyOf(wParam, lParam);
      if (message == WM_KEYDOWN && key && keyboard_ != nullptr && keyboard_->KeyDown(*key, IsRepeat(lParam))) return 0;
      break;
    }
    case WM_CHAR:
      if (IsCardKeyCharacter(wParam)) return 0;
      break;
    case WM_GETDPISCALEDSIZE: {
      // A window at its design size keeps it exactly at the new dpi; any other size is
      // scaled by Windows.
      RECT client{};
      GetClientRect(hwnd_, &client);
      const SIZE design = ClientSize();
      if (client.right != design.cx || client.bottom != design.cy) break;
      // Windows asks this of the window's own thread, and with a size to fill in.
      if (lParam == 0 || SentFromAnotherThread() || !SaneDpi(static_cast<int>(wParam))) break;
      *reinterpret_cast<SIZE*>(lParam) = FrameSize(static_cast<int>(wParam));
      return TRUE;
    }
    case WM_SYSCOLORCHANGE:
      // A new colour scheme: the labels take the desktop's colours anew, and the edges
      // (DrawEdge) and RESET read theirs as they are painted again.
      if (onDesktopColours_) onDesktopColours_();
      InvalidateRect(hwnd_, nullptr, FALSE);
      if (button_) InvalidateRect(button_->Handle(), nullptr, TRUE);
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), lParam);
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
        if (accessible_ == nullptr) accessible_ = new AccessibleForm(*this);
        return accessible_->Answer(wParam);
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace quorvel::win32
