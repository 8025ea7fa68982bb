// The real program under valgrind's memcheck on a real X server: a start, a
// few moves and an exit must read and write no memory they do not own.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <iostream>
#include <regex>

#include "game/game.h"
#include "tests/support/real_game.h"

namespace tavrilo::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartUnderValgrind = 120s;
constexpr auto kMoveShows = 10s;
constexpr auto kExitUnderValgrind = 120s;
constexpr int kMoves = 4;

// Reports that mean memory was used that the program does not own.
const char* const kMemoryErrors[] = {"Invalid read", "Invalid write", "Invalid free", "Mismatched free",
                                     "Source and destination overlap"};

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// An arrow key that can be pressed this often from the start.
std::optional<std::string> KeyForMoves(int presses) {
  for (const char* key : {"Right", "Left"}) {
    const int virtualKey = std::string(key) == "Left" ? kVirtualKeyLeft : kVirtualKeyRight;
    Game game = StartedGame();
    bool going = true;
    for (int press = 0; press < presses && going; ++press) {
      PressKey(game, virtualKey);
      going = KeyDown(game) == Outcome::Continue;
      ReleaseKey(game, virtualKey);
    }
    if (going) return key;
  }
  return std::nullopt;
}

TEST(Valgrind, StartMovesAndExitTouchNoMemoryTheyDoNotOwn) {
  const auto key = KeyForMoves(kMoves);
  ASSERT_TRUE(key);
  RealGame game(WebHelper::Missing);
  const std::string log = (game.scratch() / "memcheck.log").string();
  ASSERT_EQ(game.Start({TAVRILO_VALGRIND, "--tool=memcheck", "--error-limit=no", "--num-callers=40",
                        "--child-silent-after-fork=yes", "--log-file=" + log},
                       kStartUnderValgrind),
            "");
  ASSERT_TRUE(game.desktop().Focus(game.window()));
  for (int move = 0; move < kMoves; ++move) {
    EXPECT_TRUE(game.desktop().TitleChangesAfter(
        game.window(), [&] { game.desktop().Key(*key); }, kMoveShows))
        << "move " << move << " did not show";
  }
  ASSERT_TRUE(game.desktop().RequestClose(game.window()));
  const auto status = game.process().WaitForExit(kExitUnderValgrind);
  ASSERT_TRUE(status) << "the game did not exit under valgrind";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << DescribeWaitStatus(*status);

  const std::string report = ReadWholeFile(log);
  std::smatch summary;
  std::regex_search(report, summary, std::regex("ERROR SUMMARY: [^\\n]*"));
  std::cout << "[ figures  ] memcheck: " << summary.str() << "\n";
  if (summary.str().rfind("ERROR SUMMARY: 0 ", 0) != 0) std::cout << report;
  for (const char* error : kMemoryErrors) {
    EXPECT_EQ(Count(report, error), 0) << error << " in " << log << ":\n" << report;
  }
}

}  // namespace
}  // namespace tavrilo::testing
