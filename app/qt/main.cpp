/*
 * Runs the checks that can end the start with an exit status, then builds the application, front
 * end and form and enters Qt's event loop.
 */
#include <QApplication>
#include <memory>

#include "app/deal_source.h"
#include "app/qt/display_check.h"
#include "app/qt/display_check_guard.h"
#include "app/qt/identity.h"
#include "app/qt/scaling.h"
#include "app/qt/start_settings.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"

int main(int argc, char** argv) {
  // Comes first, so that --help and --version answer even without a usable display.
  if (const auto status = quorvel::HandleInfoOptions(argc, argv)) return *status;
  if (const auto status = quorvel::CheckStartSettings()) return *status;
  if (const auto status = quorvel::CheckDisplay(argc, argv)) return *status;
  quorvel::ChooseScaleFactorRounding();
  auto guard = std::make_unique<quorvel::DisplayStartGuard>(quorvel::PlatformChoice(argc, argv));
  QApplication app(argc, argv);
  quorvel::ApplyIdentity(app);
  quorvel::qt::PlatformFrontEnd frontEnd;
  quorvel::Form1 form(quorvel::DealSource(), frontEnd);
  form.Show();
  // Ended before exec(), or Qt's messages would stay held back for the whole session.
  guard.reset();
  return QApplication::exec();
}
