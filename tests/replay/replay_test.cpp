// The replay tool's handling of its input, run as a separate process the
// way scripts and other tools use it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/case_name.h"

namespace {

struct ReplayRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One folder per test, directly in the temporary folder: a parameterised
// test's name holds a "/", which must not make a folder inside a folder.
std::filesystem::path ScratchDir() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '.');
  return std::filesystem::temp_directory_path() /
         ("tavrilo-replay-" + std::to_string(::getpid()) + "-" + name);
}

// The shell's status of a command, for those whose status goes elsewhere.
void RunShell(const std::string& command) { EXPECT_NE(std::system(command.c_str()), -1) << command; }

constexpr char kBadLine[] = "tavrilo-replay: line ";
constexpr char kCannotReadEvent[] = ": cannot read event (tavrilo-replay --help lists them): ";

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs the tool in a shell with the script on its input; `output` says where
// its standard output goes, the shell's way.
ReplayRun Replay(const std::string& script, const std::string& output) {
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << script;
  const std::string command =
      Quoted(TAVRILO_REPLAY) + " < " + Quoted(dir / "in") + " " + output + " 2> " + Quoted(dir / "err");
  const int raw = std::system(command.c_str());
  ReplayRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "out"), ReadFile(dir / "err")};
  std::filesystem::remove_all(dir);
  return run;
}

ReplayRun Replay(const std::string& script) { return Replay(script, "> " + Quoted(ScratchDir() / "out")); }

int CountLines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

class BadLineTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadLineTest, StopsWithStatusTwoAndNamesTheLine) {
  const std::string bad = GetParam();
  const ReplayRun run = Replay("click cell 1\n# a comment\n\n" + bad + "\ntick\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, kBadLine + std::string("4") + kCannotReadEvent + bad + "\n");
  EXPECT_EQ(CountLines(run.out), 2);  // the start and the click, nothing after
}

INSTANTIATE_TEST_SUITE_P(Malformed, BadLineTest,
                         ::testing::Values("click cell 8", "click cell", "click cell 01", "Click frame",
                                           "tick ", " tick", "tick\t", "press up", "press left  away",
                                           "release left away", "press", "press away", "ticks"),
                         [](const auto& info) { return tavrilo::testing::CaseName(info.param); });

// A pipe carries any number of lines: past 2^31 of them the count goes on.
TEST(ReplayInput, NamesALineFarPastTwoToTheThirtyFirst) {
  constexpr long long kBlankLines = (1LL << 31) + 1;
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir);
  const std::string command = "{ head -c " + std::to_string(kBlankLines) +
                              " /dev/zero | tr '\\0' '\\n'; echo bad; } | " + Quoted(TAVRILO_REPLAY) +
                              " > /dev/null 2> " + Quoted(dir / "err");
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
  EXPECT_EQ(ReadFile(dir / "err"), kBadLine + std::to_string(kBlankLines + 1) + kCannotReadEvent + "bad\n");
  std::filesystem::remove_all(dir);
}

TEST(ReplayInput, AcceptsCrLfAndALastLineWithoutNewline) {
  const ReplayRun run = Replay("click cell 1\r\n\r\n  \t\r\npress right\r\ntick");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountLines(run.out), 4);
  EXPECT_NE(run.out.find("\"step\":3,"), std::string::npos);
}

TEST(ReplayInput, AHashOnlyStartsACommentInTheFirstColumn) {
  EXPECT_EQ(Replay("#tick\n").status, 0);
  EXPECT_EQ(Replay(" #tick\n").status, 2);
}

TEST(ReplayInput, EmptyScriptPrintsTheStartOnly) {
  const ReplayRun run = Replay("");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(CountLines(run.out), 1);
  EXPECT_EQ(run.out.rfind("{\"step\":0,\"ended\":false,\"score\":\"1000\",\"title\":\"Tavrilo\"", 0), 0U);
}

class LongLineTest : public ::testing::TestWithParam<std::pair<std::size_t, int>> {};

// A comment may be as long as any event's line may grow; one byte more is
// no script's line.
TEST_P(LongLineTest, ALineLongerThanAnyEventIsBad) {
  const auto [length, status] = GetParam();
  const std::string comment = "#" + std::string(length - 1, '-');
  const ReplayRun run = Replay("tick\n" + comment + "\ntick\n");
  EXPECT_EQ(run.status, status);
  if (status == 2) {
    EXPECT_EQ(run.err, kBadLine + std::string("2") + kCannotReadEvent + "#" + std::string(63, '-') + "...\n");
    EXPECT_EQ(CountLines(run.out), 2);
  } else {
    EXPECT_EQ(CountLines(run.out), 3) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongLineTest,
                         ::testing::Values(std::pair<std::size_t, int>{4096, 0},
                                           std::pair<std::size_t, int>{4097, 2},
                                           std::pair<std::size_t, int>{1 << 20, 2}));

TEST(ReplayInput, ABadLineIsQuotedWithItsControlsEscaped) {
  const ReplayRun run = Replay("\x1b]0;title\x07\x1b[2J\\tick\x9b\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            kBadLine + std::string("1") + kCannotReadEvent + "\\x1b]0;title\\x07\\x1b[2J\\\\tick\\x9b\n");
}

// Nothing of a huge line beyond a short quote reaches the terminal.
TEST(ReplayInput, AHugeLineIsQuotedShort) {
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir);
  const std::string command = "head -c 64M /dev/zero | " + Quoted(TAVRILO_REPLAY) + " > /dev/null 2> " +
                              Quoted(dir / "err") + "; echo $? > " + Quoted(dir / "status");
  RunShell(command);
  std::string quote;
  for (int i = 0; i < 64; ++i) quote += "\\x00";
  EXPECT_EQ(ReadFile(dir / "status"), "2\n");
  EXPECT_EQ(ReadFile(dir / "err"), kBadLine + std::string("1") + kCannotReadEvent + quote + "...\n");
  std::filesystem::remove_all(dir);
}

class WriteErrorTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(WriteErrorTest, EndsTheRunWithStatusOneAndSaysWhy) {
  const auto [output, reason] = GetParam();
  const ReplayRun run = Replay("tick\ntick\n", output);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string("tavrilo-replay: cannot write the output: ") + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, WriteErrorTest,
                         ::testing::Values(std::pair{"> /dev/full", "No space left on device"},
                                           std::pair{">&-", "Bad file descriptor"}),
                         [](const auto& info) { return info.index == 0 ? "FullDisk" : "ClosedOutput"; });

// With SIGPIPE ignored, as some shells and services leave it, an endless
// script into a reader that goes away must end the run all the same.
TEST(ReplayOutput, AReaderGoingAwayEndsAnEndlessRun) {
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir);
  const std::string command = "timeout 60 sh -c \"trap '' PIPE; { yes tick | " + Quoted(TAVRILO_REPLAY) +
                              " 2> " + Quoted(dir / "err") + "; echo \\$? > " + Quoted(dir / "status") +
                              "; } | head -n 1 > /dev/null\"";
  RunShell(command);
  EXPECT_EQ(ReadFile(dir / "status"), "1\n");
  EXPECT_EQ(ReadFile(dir / "err"), "tavrilo-replay: cannot write the output: Broken pipe\n");
  std::filesystem::remove_all(dir);
}

// With SIGPIPE as a shell leaves it, a reader going away ends the run as
// it ends any filter: silently, by the signal.
TEST(ReplayOutput, AReaderGoingAwayEndsTheRunBySigpipe) {
  const auto dir = ScratchDir();
  std::filesystem::create_directories(dir);
  const auto inherited = std::signal(SIGPIPE, SIG_DFL);
  const std::string command = "timeout 60 sh -c \"{ yes tick | " + Quoted(TAVRILO_REPLAY) + " 2> " +
                              Quoted(dir / "err") + "; echo \\$? > " + Quoted(dir / "status") +
                              "; } | head -n 1 > /dev/null\"";
  RunShell(command);
  std::signal(SIGPIPE, inherited);
  EXPECT_EQ(ReadFile(dir / "status"), std::to_string(128 + SIGPIPE) + "\n");
  EXPECT_EQ(ReadFile(dir / "err"), "");
  std::filesystem::remove_all(dir);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every event the help lists is one the tool reads, and every status it
// can end with is there.
TEST(ReplayHelp, ListsTheEventsItReadsAndItsStatuses) {
  const ReplayRun run = Replay("", "--help > " + Quoted(ScratchDir() / "out"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = LinesOf(run.out);
  const auto events = std::find(lines.begin(), lines.end(), "Events, one a line, written exactly so:");
  ASSERT_NE(events, lines.end()) << run.out;
  std::string script;
  int listed = 0;
  for (auto line = events + 1; line != lines.end() && line->starts_with("  "); ++line, ++listed) {
    std::string event = line->substr(2, line->find("  ", 2) - 2);
    for (const auto& [word, example] : {std::pair{"KEY", "left"}, std::pair{"C", "3"}}) {
      const std::size_t at = event.find(word);
      if (at != std::string::npos) event.replace(at, std::string(word).size(), example);
    }
    script += event + "\n";
  }
  EXPECT_EQ(listed, 6) << run.out;
  const ReplayRun played = Replay(script);
  EXPECT_EQ(played.status, 0) << script << played.err;
  EXPECT_EQ(CountLines(played.out), listed + 1);
  for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "status 141"})
    EXPECT_NE(run.out.find(status), std::string::npos) << status;
}

TEST(ReplayHelp, AnyOtherArgumentIsRefusedByName) {
  for (const char* arguments : {"--bogus", "script.events", "--help extra"}) {
    const ReplayRun run = Replay("tick\n", std::string(arguments) + " > " + Quoted(ScratchDir() / "out"));
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    const std::string named = std::string(arguments).substr(std::string(arguments).rfind(' ') + 1);
    EXPECT_EQ(run.err, "tavrilo-replay: unknown argument \"" + named +
                           "\" (tavrilo-replay --help says what it takes)\n")
        << arguments;
  }
}

}  // namespace
