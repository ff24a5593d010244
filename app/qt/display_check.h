#pragma once

#include <optional>
#include <string>

namespace quorvel {

// Makes sure that some platform Qt will try can start: its plugin is installed, its X display
// opens and has the screen asked for, its Wayland compositor answers, its framebuffer or DRM
// device is there. If none can, says why in one line on standard error and returns the exit
// status to end with.
std::optional<int> CheckDisplay(int argc, char** argv);

// The platforms Qt will try, in its order, for a message: "wayland or xcb".
std::string PlatformChoice(int argc, char** argv);

}  // namespace quorvel
