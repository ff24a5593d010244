// An error escaping a handler is shown to the player, then the program ends with status 1.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tests/qt/form_fixture.h"
#include "tests/support/failing_source.h"
#include "midend/handler_errors.h"

namespace quorvel::testing {
namespace {

// Answers the error box as the player would, echoing its text for the test to read. A box that
// has not come within 30 s ends the process with status 2, so that the test fails, not hangs.
void AnswerTheErrorBox(std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() +
                                                                       std::chrono::seconds(30)) {
  QTimer::singleShot(20, [deadline] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr && std::chrono::steady_clock::now() > deadline) {
      std::fputs("no error box within 30 s\n", stderr);
      std::_Exit(2);
    }
    if (box == nullptr) return AnswerTheErrorBox(deadline);
    std::fprintf(stderr, "box: %s\n", box->text().toLocal8Bit().constData());
    box->accept();
  });
}

TEST(HandlerErrorDeathTest, BeforeTheEventLoopRuns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        AnswerTheErrorBox();
        qt::PlatformFrontEnd frontEnd;
        InvokeHandler(Fail, frontEnd);
      },
      ::testing::ExitedWithCode(1), "quorvel: cell lookup failed\n(.|\n)*box: .*cell lookup failed");
}

TEST(HandlerErrorDeathTest, InsideTheEventLoopAndFromAClick) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FailsAtTheSecondDeal source;
        qt::PlatformFrontEnd frontEnd;
        Form1 form(source, frontEnd);
        form.Show();
        QTimer::singleShot(0, [&] {
          AnswerTheErrorBox();
          QTest::mouseClick(&WidgetOf(form.Command1()), Qt::LeftButton);
        });
        std::exit(QApplication::exec());
      },
      ::testing::ExitedWithCode(1), "box: .*cell lookup failed");
}

}  // namespace
}  // namespace quorvel::testing
