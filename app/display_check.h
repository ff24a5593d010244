#pragma once

#include <optional>

namespace quorvel {

// Makes sure that some platform Qt will try can start: its plugin is installed and its X or
// Wayland display opens. If none can, says why in one line on standard error and returns the
// exit status to end with.
std::optional<int> CheckDisplay(int argc, char** argv);

}  // namespace quorvel
