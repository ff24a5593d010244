#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "midend/design_table.h"
#include "midend/front_end.h"
#include "front_ends/win32/accessible_form.h"
#include "front_ends/win32/fonts.h"
#include "front_ends/win32/label_control.h"
#include "front_ends/win32/news_announcer.h"
#include "front_ends/win32/button_control.h"
#include "front_ends/win32/windows_api.h"

namespace quorvel::win32 {

// The form on Win32: one top-level window that paints every label itself, back to front,
// into an off-screen bitmap, and hosts RESET as a BUTTON child. Control rectangles follow the
// window's dpi; the client area keeps its design size in twips.
class FormView final : public FormWindow, public LabelHost, public AccessibleSource {
 public:
  // Creates the window, hidden. Without a display, says so on stderr and exits with status 1.
  explicit FormView(const FormDesign& design);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  LabelView& AddLabel(ControlSource& label) override;
  ButtonView& AddButton(ControlSource& button) override;
  void Show() override;
  void SetDesktopColoursHandler(std::function<void()> handler) override;
  void Announce(std::string_view news) override;
  // Screen readers speak a focused check box's new state (its state-change event).
  bool ReadersSpeakFocusedState() const override { return true; }
  void SetKeyboard(KeyboardInput& keyboard) override;
  void SetPointer(PointerInput& pointer) override { pointer_ = &pointer; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void LabelChanged(const LabelControl& label, LabelChanges changes) override;

  HWND Window() const override { return hwnd_; }
  long ItemCount() const override;
  AccessibleItem Item(long child) const override;
  long ItemAt(POINT client) const override;
  long FocusedItem() const override;
  void DoDefaultAction(long child) override;

  SIZE ClientSize() const;        // the design's client area at the window's dpi
  SIZE FrameSize(int dpi) const;  // the whole window around that client area at `dpi`
  void PlaceButton();
  void Paint();
  // A new dpi, as the system has it for the window; the message's dpi and rectangle are advice.
  void OnDpiChanged(int saidDpi, LPARAM suggestedRect);
  // Screen readers' child ids (form_accessible_items.cpp).
  long ChildIdOf(const LabelControl& label) const;  // 0 when it is no child (hidden)
  long ButtonId() const;
  long NewsId() const;
  const LabelControl* LabelOfChild(long child) const;  // nullptr when no label is that child

  FormDesign design_;
  HWND hwnd_ = nullptr;
  int dpi_ = 96;
  std::vector<std::unique_ptr<LabelControl>> labels_;  // back to front
  std::unique_ptr<ButtonControl> button_;
  std::function<void()> onDesktopColours_;
  FontSet fonts_;
  PointerInput* pointer_ = nullptr;
  bool pressing_ = false;  // the card window took a left press, and the window holds the mouse for it
  KeyboardInput* keyboard_ = nullptr;
  // The cell with the card's focus mark, while it has it: the window itself then holds the
  // focus, and screen readers are told the cell has it.
  const LabelControl* focusCell_ = nullptr;  // the label a left press began on, while the mouse is held
  std::optional<NewsAnnouncer> news_;
  AccessibleForm* accessible_ = nullptr;
  HDC bufferDc_ = nullptr;  // the off-screen picture, reused while the client size allows
  HBITMAP buffer_ = nullptr;
  SIZE bufferSize_{0, 0};
};

}  // namespace quorvel::win32
