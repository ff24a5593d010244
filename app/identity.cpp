/*
 * Gives Qt the application's name and answers no command-line option, so start-up goes on.
 */
#include "app/identity.h"

#include <QApplication>

namespace quorvel {

void ApplyIdentity(QApplication& app) { app.setApplicationName(QStringLiteral("quorvel")); }

std::optional<int> HandleInfoOptions(int, char**) { return std::nullopt; }

}  // namespace quorvel
