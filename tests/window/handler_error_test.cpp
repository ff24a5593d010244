// An error escaping a handler is shown to the player, then the program ends with status 1.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "tests/window/form_fixture.h"
#include "window/handler_errors.h"

namespace quorvel::testing {
namespace {

// Answers the error box as the player would, echoing its text for the test to read.
void AnswerTheErrorBox() {
  QTimer::singleShot(20, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return AnswerTheErrorBox();
    std::fprintf(stderr, "box: %s\n", box->text().toLocal8Bit().constData());
    box->accept();
  });
}

void Fail() { throw std::runtime_error("cell lookup failed"); }

TEST(HandlerErrorDeathTest, BeforeTheEventLoopRuns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        AnswerTheErrorBox();
        InvokeHandler(Fail);
      },
      ::testing::ExitedWithCode(1), "quorvel: cell lookup failed\n(.|\n)*box: .*cell lookup failed");
}

TEST(HandlerErrorDeathTest, InsideTheEventLoopAndFromAClick) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SeededSource source(1);
        Form1 form(source);
        form.Show();
        form.Label7()[1].SetClickHandler(Fail);
        QTimer::singleShot(0, [&] {
          AnswerTheErrorBox();
          QTest::mouseClick(WidgetOf(form).windowHandle(), Qt::LeftButton, {}, CellCentre(1));
        });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(1), "box: .*cell lookup failed");
}

}  // namespace
}  // namespace quorvel::testing
