#pragma once

#include <string>
#include <string_view>

#include "front_ends/win32/windows_api.h"

#include <oleauto.h>

struct IRawElementProviderSimple;  // uiautomationcore.h

namespace quorvel::win32 {

// Tells screen readers the card window's news (screen_reader_news.h) unasked, the platform's
// own way. Where Windows has UI Automation notifications (uiautomationcore.dll's
// UiaRaiseNotificationEvent, Windows 10 version 1709 on) the window's UI Automation host
// element raises one. Elsewhere the window's news child (form_accessible_items.cpp) serves as
// a live region: an invisible static text whose name is the latest news, which raises a live
// region change. Either way the news child takes the news as its name and raises a name
// change, so that what was last told can be read again.
class NewsAnnouncer {
 public:
  explicit NewsAnnouncer(HWND window) : window_(window) {}
  ~NewsAnnouncer();
  NewsAnnouncer(const NewsAnnouncer&) = delete;
  NewsAnnouncer& operator=(const NewsAnnouncer&) = delete;

  // Tells `news` (UTF-8); `child` is the news child's id in the window's client area.
  void Announce(std::string_view news, long child) noexcept;

  // The latest news, the news child's name: empty until the first.
  const std::wstring& Latest() const { return latest_; }

 private:
  // Raises the UI Automation notification; false where the system has none or it failed.
  bool Notify() noexcept;
  void Load() noexcept;  // once, at the first news: the start-up does without the library

  // uiautomationcore.dll's, as Windows declares them (MinGW's headers lack the second).
  using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
  using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing,
                                                  BSTR displayString, BSTR activityId);

  HWND window_;
  std::wstring latest_;
  bool loaded_ = false;
  HMODULE uia_ = nullptr;
  HostProviderFromHwnd hostProvider_ = nullptr;
  RaiseNotificationEvent raiseNotification_ = nullptr;
  using ClientsAreListening = BOOL(WINAPI*)();
  ClientsAreListening clientsListening_ = nullptr;
};

}  // namespace quorvel::win32
