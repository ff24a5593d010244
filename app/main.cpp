/*
 * Runs the checks that can end the program early, then shows the window and handles events.
 */
#include <QApplication>

#include "app/display_check.h"
#include "app/identity.h"
#include "app/scaling.h"
#include "card/xoshiro_source.h"
#include "window/form1.h"

int main(int argc, char** argv) {
  if (const auto status = quorvel::HandleInfoOptions(argc, argv)) return *status;
  if (const auto status = quorvel::CheckDisplay(argc, argv)) return *status;
  quorvel::ChooseScaleFactorRounding();
  QApplication app(argc, argv);
  quorvel::ApplyIdentity(app);
  quorvel::XoshiroSource random;
  // Declared last, so it is destroyed before the random source and the application.
  quorvel::Form1 form(random);
  form.Show();
  return QApplication::exec();
}
