/*
 * Checks what the program tells Qt and the command line about itself. One test applies the
 * identity to the running application and reads it back through Qt's static getters. The other is
 * a table of argument lists, each paired with the expected exit status and standard output, where
 * no status means the options were not answered and start-up can go on.
 */
#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/qt/identity.h"

namespace quorvel {
namespace {

TEST(ApplyIdentity, SetsNameVersionDesktopFileAndIcon) {
  // The cast result is dereferenced unchecked, so a QApplication must exist before this test runs.
  // The identity is process-wide and is not restored afterwards.
  auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
  ApplyIdentity(app);
  EXPECT_EQ(QCoreApplication::applicationName(), "quorvel");
  EXPECT_EQ(QCoreApplication::applicationVersion(), "1.00");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.quorvel");
  // A display name would change the window manager's title away from "Quorvel ver1.0".
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "quorvel");
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(31, 38)});
  EXPECT_FALSE(icon.pixmap(QSize(31, 38)).hasAlphaChannel());
}

struct InfoCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<int> status;
  std::string output;  // what standard output holds, or begins with when `prefix`
  bool prefix = false;
};

// GoogleTest picks this up to show a failing case by its name.
void PrintTo(const InfoCase& info, std::ostream* os) { *os << info.name; }

class HandleInfoOptionsTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(HandleInfoOptionsTest, AnswersOnlyItsOwnOptions) {
  std::vector<std::string> args{"quorvel"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  // These pointers refer into the strings of args, so args must be complete by now and must not
  // grow while argv is in use.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  // As in main, argv ends with a null pointer that the count passed below leaves out.
  argv.push_back(nullptr);

  ::testing::internal::CaptureStdout();
  const std::optional<int> status = HandleInfoOptions(static_cast<int>(args.size()), argv.data());
  const std::string output = ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, GetParam().status);
  if (GetParam().prefix) {
    // substr stops at the end of the output, so output shorter than the expected beginning fails
    // the comparison instead of throwing.
    EXPECT_EQ(output.substr(0, GetParam().output.size()), GetParam().output);
  } else {
    EXPECT_EQ(output, GetParam().output);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, HandleInfoOptionsTest,
    ::testing::Values(InfoCase{"NoArguments", {}, std::nullopt, ""},
                      InfoCase{"Version", {"--version"}, 0, "quorvel 1.00\n"},
                      InfoCase{"Help", {"--help"}, 0, "Usage: quorvel [Qt options]\n", true},
                      // Qt's own options pass through untouched.
                      InfoCase{"QtOptions", {"-platform", "offscreen", "-style", "fusion"}, std::nullopt, ""},
                      InfoCase{"VersionAfterQtOptions", {"-style", "fusion", "--version"}, 0, "quorvel 1.00\n"},
                      // Only the exact spellings count; anything else is Qt's to judge.
                      InfoCase{"NearMisses", {"-version", "--Help", "--version=1"}, std::nullopt, ""},
                      InfoCase{"FirstOptionWins", {"--help", "--version"}, 0, "Usage: quorvel", true}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
