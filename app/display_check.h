#pragma once

#include <optional>

namespace quorvel {

// When Qt is to draw on an X display, makes sure that display can be opened; if it cannot,
// says which one in one line on standard error and returns the exit status to end with.
std::optional<int> CheckDisplay(int argc, char** argv);

}  // namespace quorvel
