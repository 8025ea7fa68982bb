// The game's command line: what it reads, and the real program answering
// with no display at all, refusing what it does not take, and passing Qt's
// own options on to Qt.

#include "ui/main/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/process_group.h"
#include "tests/support/window_titles.h"
#include "tests/support/x_desktop.h"
#include "tests/support/x_server.h"

namespace tavrilo::testing {
namespace {

using Request = CommandLine::Request;

QByteArrayList Words(const std::vector<const char*>& words) {
  QByteArrayList list;
  for (const char* word : words) list.append(QByteArray(word));
  return list;
}

struct ReadCase {
  std::vector<const char*> arguments;
  Request request;
  const char* refusal;  // for Refused
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  for (const char* word : c.arguments) *out << word << ' ';
}

class ReadsTheCommandLine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsTheCommandLine, AsAQtProgramWithNoArgumentsOfItsOwn) {
  const ReadCase& c = GetParam();
  const CommandLine read = ReadCommandLine(Words(c.arguments));
  EXPECT_EQ(read.request, c.request);
  EXPECT_EQ(read.refusal.toStdString(), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadsTheCommandLine,
    ::testing::Values(
        ReadCase{{}, Request::Play, ""}, ReadCase{{"--help"}, Request::Help, ""},
        ReadCase{{"-h"}, Request::Help, ""}, ReadCase{{"--version"}, Request::Version, ""},
        ReadCase{{"-v"}, Request::Version, ""},
        ReadCase{{"-platform", "xcb", "-style", "fusion", "--display", ":3", "-reverse", "-stylesheet=a.qss"},
                 Request::Play,
                 ""},
        // A Qt option's value is Qt's, whatever it looks like.
        ReadCase{{"-qwindowtitle", "--help"}, Request::Play, ""}, ReadCase{{"--"}, Request::Play, ""},
        // The first word that answers or is refused decides.
        ReadCase{{"--help", "--bogus"}, Request::Help, ""},
        ReadCase{{"--bogus", "--help"}, Request::Refused, "unknown option \"--bogus\""},
        ReadCase{{"foo"}, Request::Refused, "unexpected argument \"foo\": the game takes none"},
        ReadCase{{"-"}, Request::Refused, "unexpected argument \"-\": the game takes none"},
        ReadCase{{"--", "--help"}, Request::Refused, "unexpected argument \"--help\": the game takes none"},
        ReadCase{{"-style"}, Request::Refused, "option \"-style\" needs a value"},
        ReadCase{{"-style="}, Request::Refused, "unknown option \"-style=\""},
        ReadCase{{"--helpme"}, Request::Refused, "unknown option \"--helpme\""},
        ReadCase{{"-\x1b[2J"}, Request::Refused, "unknown option \"-\\x1b[2J\""}),
    [](const auto& info) {
      std::string name;
      for (const char* word : info.param.arguments) name += std::string(word) + " ";
      return CaseName(name.empty() ? "none" : name) + "_" + std::to_string(info.index);
    });

TEST(ReadsTheCommandLine, KeepsThePlatformAndDisplayForTheMessageWhenTheyFail) {
  const CommandLine read = ReadCommandLine(Words({"-platform", "wayland", "--display", ":9"}));
  EXPECT_EQ(read.windowSystem.platform, "wayland");
  EXPECT_EQ(read.windowSystem.display, ":9");
}

// The real program, with its standard output and error kept.
struct Answer {
  std::string status;
  std::string out;
  std::string err;
};

class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::filesystem::temp_directory_path() / ("tavrilo-command-line-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch_);
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  // With no display to open, unless the environment gives one.
  Answer Run(const std::vector<std::string>& arguments, std::map<std::string, std::string> environment = {}) {
    ProgramLaunch launch;
    launch.arguments = {TAVRILO_GAME};
    launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
    launch.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    launch.environment = std::move(environment);
    launch.stdoutPath = scratch_ / "out";
    launch.stderrPath = scratch_ / "err";
    ProcessGroup started(launch);
    return {DescribeWaitStatus(started.WaitForExit(30s)), ReadWholeFile(scratch_ / "out"),
            ReadWholeFile(scratch_ / "err")};
  }

  std::filesystem::path scratch_;
};

TEST_F(RealProgram, HelpAnswersOnStandardOutputWithNoDisplay) {
  for (const char* help : {"--help", "-h"}) {
    const Answer answer = Run({help});
    EXPECT_EQ(answer.status, "exited with status 0") << help;
    EXPECT_EQ(answer.out, HelpText().toStdString()) << help;
    EXPECT_NE(answer.out.find("--version"), std::string::npos);
    EXPECT_EQ(answer.err, "") << help;
  }
}

TEST_F(RealProgram, VersionAnswersOnStandardOutputWithNoDisplay) {
  const Answer answer = Run({"--version"});
  EXPECT_EQ(answer.status, "exited with status 0");
  EXPECT_EQ(answer.out, "Tavrilo " TAVRILO_DISPLAY_VERSION "\n");
  EXPECT_EQ(answer.err, "");
}

TEST_F(RealProgram, AnAnswerThatCannotBeWrittenFailsWithStatusOne) {
  ProgramLaunch launch;
  launch.arguments = {TAVRILO_GAME, "--help"};
  launch.stdoutPath = "/dev/full";
  launch.stderrPath = scratch_ / "err";
  ProcessGroup started(launch);
  EXPECT_EQ(DescribeWaitStatus(started.WaitForExit(30s)), "exited with status 1");
  EXPECT_EQ(ReadWholeFile(scratch_ / "err"), "tavrilo: cannot write the answer\n");
}

class Refusal : public ::testing::TestWithParam<std::pair<std::vector<std::string>, const char*>> {};

TEST_P(Refusal, IsOneLineNamingTheWordWithStatusTwo) {
  const auto& [arguments, named] = GetParam();
  const auto scratch =
      std::filesystem::temp_directory_path() / ("tavrilo-refusal-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  ProgramLaunch launch;
  launch.arguments = {TAVRILO_GAME};
  launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
  launch.unsetEnvironment = {"DISPLAY"};
  launch.stdoutPath = scratch / "out";
  launch.stderrPath = scratch / "err";
  ProcessGroup started(launch);
  const std::string status = DescribeWaitStatus(started.WaitForExit(30s));
  const std::string out = ReadWholeFile(scratch / "out");
  const std::string err = ReadWholeFile(scratch / "err");
  std::filesystem::remove_all(scratch);
  EXPECT_EQ(status, "exited with status 2");
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, std::string("tavrilo: ") + named + " (tavrilo --help lists the options)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Words, Refusal,
    ::testing::Values(std::pair{std::vector<std::string>{"foo"},
                                "unexpected argument \"foo\": the game takes none"},
                      std::pair{std::vector<std::string>{"--bogus"}, "unknown option \"--bogus\""},
                      std::pair{std::vector<std::string>{"-style"}, "option \"-style\" needs a value"}),
    [](const auto& info) { return CaseName(info.param.first.front()); });

TEST_F(RealProgram, AWrongPlatformIsNamedAsAPlatform) {
  for (const bool onTheCommandLine : {true, false}) {
    const Answer answer =
        onTheCommandLine ? Run({"-platform", "bogus"}) : Run({}, {{"QT_QPA_PLATFORM", "bogus"}});
    EXPECT_EQ(answer.status, "exited with status 1");
    EXPECT_EQ(answer.err.rfind("tavrilo: there is no window system platform \"bogus\"; there are: ", 0), 0U)
        << answer.err;
    EXPECT_NE(answer.err.find("xcb"), std::string::npos) << answer.err;
    EXPECT_EQ(answer.err.find("cannot open"), std::string::npos) << answer.err;
    EXPECT_EQ(std::count(answer.err.begin(), answer.err.end(), '\n'), 1) << answer.err;
  }
}

TEST_F(RealProgram, ADisplayNamedOnTheCommandLineIsTheOneNamedWhenItFails) {
  XServer x;  // DISPLAY names a display that works
  ASSERT_TRUE(x.running()) << x.failure();
  const Answer answer = Run({"-display", ":0.bogus"}, x.ProgramEnvironment());
  EXPECT_EQ(answer.status, "exited with status 1");
  EXPECT_EQ(answer.err, "tavrilo: cannot open display :0.bogus\n");
}

// Qt's own options still reach Qt: the window opens on the display that
// -display names, with the style they choose.
TEST_F(RealProgram, QtsOwnOptionsKeepWorking) {
  XServer x;
  ASSERT_TRUE(x.running()) << x.failure();
  std::map<std::string, std::string> environment = x.ProgramEnvironment();
  environment.erase("DISPLAY");
  ProgramLaunch launch;
  launch.arguments = {TAVRILO_GAME, "-platform", "xcb",    "--display",
                      x.display(),  "-style",    "fusion", "-reverse"};
  launch.environment = environment;
  launch.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
  launch.stderrPath = scratch_ / "err";
  ProcessGroup started(launch);
  XDesktop desktop(x.display());
  EXPECT_TRUE(desktop.WaitForWindowOf(started.leader())) << ReadWholeFile(scratch_ / "err");
  EXPECT_TRUE(started.LeaderRuns());
}

}  // namespace
}  // namespace tavrilo::testing
