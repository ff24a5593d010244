#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace quorvel::testing {

// Makes the fontconfig file in `dir` (fonts.conf) the process's only source of fonts, with no
// user font settings, on the offscreen platform. Call before QApplication.
inline void UseOnlyTheFontsOf(const QTemporaryDir& dir) {
  qputenv("FONTCONFIG_FILE", dir.filePath(QStringLiteral("fonts.conf")).toLocal8Bit());
  qunsetenv("FONTCONFIG_PATH");
  qputenv("HOME", dir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace quorvel::testing
