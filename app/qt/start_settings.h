#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// What of its surroundings the toolkit would take without a word and then show no window, or
// none of any use: a scale factor or resolution in the variables Qt reads (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, QT_WAYLAND_FORCE_DPI) that is no display's (zero,
// negative, not a number, beyond display_scale.h), or fewer files allowed open than the start
// needs. `variable` gives a variable's value, or nullptr where it is unset. Returns the line
// to say, or nothing. An empty variable counts as unset, as Qt has it.
std::optional<std::string> NonsenseStartSetting(const std::function<const char*(const char*)>& variable,
                                                long openFilesAllowed);

// The same of this process's environment and limits: says the line on standard error, after
// "quorvel: ", and returns the exit status to end with. Call before the toolkit starts.
std::optional<int> CheckStartSettings();

}  // namespace quorvel
