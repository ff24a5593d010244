#include "app/qt/start_settings.h"

#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "midend/display_scale.h"

namespace quorvel {
namespace {

// Files the start holds open at once with a screen reader's bus (about 11), with room for what
// fontconfig and the toolkit open and close while it starts. Below some such number Qt neither
// fails nor shows a card: fontconfig cannot read its configuration and the window stays black.
constexpr long kOpenFilesNeeded = 32;

// The number that `text` is, as Qt reads it (blanks around it, a plus sign), or nothing.
std::optional<double> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* begin = &text.front();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The value as it may stand in one line: control characters shown as '?', and cut short.
std::string Quoted(std::string_view value) {
  constexpr std::size_t kLongest = 40;
  std::string out = "\"";
  for (char c : value.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  return out + (value.size() > kLongest ? "...\"" : "\"");
}

std::string NoScale(const char* name, std::string_view value) {
  return std::string(name) + " is " + Quoted(value) + ", which is no scale factor: give a number from 0.25 to 8, or leave it unset";
}

std::string NoResolution(const char* name, std::string_view value) {
  return std::string(name) + " is " + Quoted(value) +
         ", which is no resolution: give a number of dots per inch from 24 to 768, or leave it unset";
}

bool SaneScaleText(std::string_view text) {
  const auto factor = Number(text);
  return factor.has_value() && SaneScale(*factor);
}

bool SaneDpiText(std::string_view text) {
  const auto dpi = Number(text);
  return dpi.has_value() && SaneDpi(*dpi);
}

// QT_SCREEN_SCALE_FACTORS: factors by screen, "2;1" or "DP-1=2;HDMI-1=1".
bool SaneScreenFactors(std::string_view list) {
  while (!list.empty()) {
    const std::size_t semicolon = list.find(';');
    std::string_view entry = list.substr(0, semicolon);
    list = semicolon == std::string_view::npos ? std::string_view() : list.substr(semicolon + 1);
    if (const std::size_t equals = entry.find('='); equals != std::string_view::npos) entry.remove_prefix(equals + 1);
    else if (entry.empty()) continue;
    if (!SaneScaleText(entry)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> NonsenseStartSetting(const std::function<const char*(const char*)>& variable,
                                                long openFilesAllowed) {
  auto value = [&variable](const char* name) -> std::optional<std::string_view> {
    const char* text = variable(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::string_view(text);
  };
  if (const auto factor = value("QT_SCALE_FACTOR"); factor && !SaneScaleText(*factor)) {
    return NoScale("QT_SCALE_FACTOR", *factor);
  }
  if (const auto factors = value("QT_SCREEN_SCALE_FACTORS"); factors && !SaneScreenFactors(*factors)) {
    return NoScale("QT_SCREEN_SCALE_FACTORS", *factors);
  }
  if (const auto dpi = value("QT_FONT_DPI"); dpi && !SaneDpiText(*dpi)) return NoResolution("QT_FONT_DPI", *dpi);
  if (const auto dpi = value("QT_WAYLAND_FORCE_DPI"); dpi && *dpi != "physical" && !SaneDpiText(*dpi)) {
    return NoResolution("QT_WAYLAND_FORCE_DPI", *dpi);
  }
  if (openFilesAllowed < kOpenFilesNeeded) {
    return "only " + std::to_string(openFilesAllowed) + " files may be open at once (ulimit -n): the card needs " +
           std::to_string(kOpenFilesNeeded);
  }
  return std::nullopt;
}

std::optional<int> CheckStartSettings() {
  rlimit files{};
  long allowed = kOpenFilesNeeded;  // where the limit cannot be read, the start finds out
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < static_cast<rlim_t>(kOpenFilesNeeded)) {
    allowed = static_cast<long>(files.rlim_cur);
  }
  const auto line = NonsenseStartSetting([](const char* name) { return std::getenv(name); }, allowed);
  if (!line) return std::nullopt;
  std::fprintf(stderr, "quorvel: %s\n", line->c_str());
  return 1;
}

}  // namespace quorvel
