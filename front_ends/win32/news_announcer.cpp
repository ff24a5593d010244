#include "front_ends/win32/news_announcer.h"

#include <uiautomationcore.h>

#include "front_ends/win32/text.h"

namespace quorvel::win32 {
namespace {

// uiautomationcore.h's NotificationKind_ActionCompleted and NotificationProcessing_All: the
// news follows the user's own click, and each one is spoken, in order.
constexpr int kActionCompleted = 2;
constexpr int kProcessAll = 2;
constexpr const wchar_t* kActivity = L"Quorvel.News";

}  // namespace

NewsAnnouncer::~NewsAnnouncer() {
  if (uia_ != nullptr) FreeLibrary(uia_);
}

void NewsAnnouncer::Load() noexcept {
  loaded_ = true;
  // From the system folder only; where it is missing, or too old to notify, the news goes
  // out as a live region.
  uia_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (uia_ == nullptr) return;
  hostProvider_ = reinterpret_cast<HostProviderFromHwnd>(
      reinterpret_cast<void*>(GetProcAddress(uia_, "UiaHostProviderFromHwnd")));
  raiseNotification_ = reinterpret_cast<RaiseNotificationEvent>(
      reinterpret_cast<void*>(GetProcAddress(uia_, "UiaRaiseNotificationEvent")));
  clientsListening_ = reinterpret_cast<ClientsAreListening>(
      reinterpret_cast<void*>(GetProcAddress(uia_, "UiaClientsAreListening")));
  if (hostProvider_ == nullptr || raiseNotification_ == nullptr || clientsListening_ == nullptr) {
    hostProvider_ = nullptr;
    raiseNotification_ = nullptr;
    clientsListening_ = nullptr;
    FreeLibrary(uia_);
    uia_ = nullptr;
  }
}

bool NewsAnnouncer::Notify() noexcept {
  if (!loaded_) Load();
  // With no UI Automation client listening, the notification would reach nobody: a screen
  // reader that reads MSAA hears the live region instead. (A system whose UI Automation lacks
  // notifications may also export them as a stub that must not be called.)
  if (raiseNotification_ == nullptr || !clientsListening_()) return false;
  IRawElementProviderSimple* host = nullptr;
  if (FAILED(hostProvider_(window_, &host)) || host == nullptr) return false;
  BSTR text = SysAllocStringLen(latest_.data(), static_cast<UINT>(latest_.size()));
  BSTR activity = SysAllocString(kActivity);
  const bool raised = text != nullptr && activity != nullptr &&
                      SUCCEEDED(raiseNotification_(host, kActionCompleted, kProcessAll, text, activity));
  SysFreeString(activity);
  SysFreeString(text);
  host->Release();
  return raised;
}

void NewsAnnouncer::Announce(std::string_view news, long child) noexcept {
  try {
    latest_ = Widen(news);
  } catch (...) {
    return;  // no text to tell
  }
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, child);
  if (!Notify()) NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window_, OBJID_CLIENT, child);
}

}  // namespace quorvel::win32
