// The replay tool's handling of its input, run as a separate process the
// way scripts and other tools use it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

ReplayRun Replay(const std::string& script) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tavrilo-replay-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in") << script;
  const std::string command = std::string("'") + TAVRILO_REPLAY + "' < '" + (dir / "in").string() + "' > '" +
                              (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  const int raw = std::system(command.c_str());
  ReplayRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "out"), ReadFile(dir / "err")};
  std::filesystem::remove_all(dir);
  return run;
}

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
  EXPECT_EQ(run.err, "line 4: cannot read event: " + bad + "\n");
  EXPECT_EQ(CountLines(run.out), 2);  // the start and the click, nothing after
}

INSTANTIATE_TEST_SUITE_P(Malformed, BadLineTest,
                         ::testing::Values("click cell 8", "click cell", "click cell 01", "Click frame", "tick ",
                                           " tick", "tick\t", "press up", "press left  away",
                                           "release left away", "press", "press away", "ticks"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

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

}  // namespace
