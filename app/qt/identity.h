#pragma once

#include <optional>

class QApplication;

namespace quorvel {

// Sets the application's name, version, desktop file name and window icon.
void ApplyIdentity(QApplication& app);

// Answers --version and --help on standard output; returns the exit status when it did.
std::optional<int> HandleInfoOptions(int argc, char** argv);

}  // namespace quorvel
