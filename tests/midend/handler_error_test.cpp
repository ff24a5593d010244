// An error escaping a handler: written to standard error, shown in the error box titled as
// the window, then the front end is asked to end the program; the handler stops where it
// failed, nothing changes after, and screen readers are told no news of what it did not do.
#include <stdexcept>
#include <string>

#include "tests/midend/shown_card.h"
#include "tests/support/failing_source.h"
#include "midend/handler_errors.h"

namespace quorvel::testing {
namespace {

TEST(HandlerError, IsWrittenShownAndEndsTheProgram) {
  NullFrontEnd frontEnd;
  ::testing::internal::CaptureStderr();
  InvokeHandler(Fail, frontEnd);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quorvel: cell lookup failed\n");
  ASSERT_EQ(frontEnd.ErrorBoxes().size(), 1u);
  EXPECT_EQ(frontEnd.ErrorBoxes()[0].title, "Quorvel ver1.0");
  EXPECT_EQ(frontEnd.ErrorBoxes()[0].message, "The program stopped because of an error:\n\ncell lookup failed");
  EXPECT_EQ(frontEnd.EndsAfterError(), 1);
  ASSERT_EQ(frontEnd.Events().size(), 2u);
  EXPECT_EQ(frontEnd.Events()[0].kind, NullEvent::Kind::ErrorBox);
  EXPECT_EQ(frontEnd.Events()[1].kind, NullEvent::Kind::EndAfterError);
}

TEST(HandlerError, AnythingThrownIsAnError) {
  NullFrontEnd frontEnd;
  ::testing::internal::CaptureStderr();
  InvokeHandler([] { throw 42; }, frontEnd);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quorvel: unknown error\n");
  ASSERT_EQ(frontEnd.ErrorBoxes().size(), 1u);
  EXPECT_EQ(frontEnd.ErrorBoxes()[0].message, "The program stopped because of an error:\n\nunknown error");
  EXPECT_EQ(frontEnd.EndsAfterError(), 1);
}

TEST(HandlerError, AHandlerThatFailsStopsThereAndChangesNothingAfter) {
  FailsAtTheSecondDeal source;
  NullFrontEnd frontEnd;
  Form1 form(source, frontEnd);
  form.Show();
  EXPECT_TRUE(frontEnd.ErrorBoxes().empty());
  ClickLabel(form.Cells()[11]);
  std::string numbers;
  for (CellIndex i = 1; i <= kCells; ++i) numbers += form.Cells()[i].Caption() + " ";

  ::testing::internal::CaptureStderr();
  form.Reset().Click();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quorvel: cell lookup failed\n");
  ASSERT_EQ(frontEnd.ErrorBoxes().size(), 1u);
  EXPECT_EQ(frontEnd.ErrorBoxes()[0].title, kForm1Design.title);
  EXPECT_EQ(frontEnd.ErrorBoxes()[0].message, "The program stopped because of an error:\n\ncell lookup failed");
  EXPECT_EQ(frontEnd.EndsAfterError(), 1);

  // The deal stopped at its draw: the old numbers stand, and no label changed once the end
  // was asked for.
  std::string after;
  for (CellIndex i = 1; i <= kCells; ++i) after += form.Cells()[i].Caption() + " ";
  EXPECT_EQ(after, numbers);
  const std::vector<NullEvent>& events = frontEnd.Events();
  bool ended = false;
  for (const NullEvent& event : events) {
    ended |= event.kind == NullEvent::Kind::EndAfterError;
    EXPECT_FALSE(ended && event.kind == NullEvent::Kind::LabelChanged)
        << event.label->Resolved(kUsualDpi).design->name << " changed after the end was asked for";
    EXPECT_FALSE(ended && event.kind == NullEvent::Kind::Announce)
        << "a handler that failed told screen readers \"" << event.text << "\"";
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace quorvel::testing
