// A very long game through the core alone: a million clock scrolls by a
// player who dodges "End" cells, with the rules of the game holding after
// every event and the process's memory flat.

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "game/cell_codes.h"
#include "game/game.h"
#include "game_invariants.h"
#include "ui/common/process/process.h"

namespace tavrilo::testing {
namespace {

constexpr int kScrolls = 1'000'000;
constexpr int kTicksPerScroll = 8;
constexpr long kRssSlackKiB = 1024;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in quarantine, and checks for leaks itself.
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

long ResidentKiB() { return long(SizeFieldBytes(getpid(), "status", "VmRSS").value_or(-1024) / 1024); }

// The column for the next scroll: the best cell about to come down, or a
// random one that is not "End".
int ChooseColumn(const Game& game, std::mt19937& player) {
  const Board& board = game.board;
  if (player() % 4 != 0) {
    int best = 0;
    for (int col = 1; col < kColumns; ++col) {
      const auto value = [&](int c) {
        const ScoreEffect& effect = kCellCodeTable[board[1][c]].effect;
        return effect.kind == ScoreEffect::Kind::AddDelta ? double(effect.delta) : -1e9;
      };
      if (value(col) > value(best)) best = col;
    }
    return best;
  }
  for (int attempt = 0; attempt < 64; ++attempt) {
    const int col = static_cast<int>(player() % kColumns);
    if (board[1][col] != kEndCode) return col;
  }
  return -1;
}

TEST(Soak, AMillionClockScrolls) {
  Game game = StartedGame();
  std::mt19937 player(7);
  ASSERT_EQ(ClickBottomCell(game, 0), Outcome::Continue);
  long rssAfterWarmUp = 0;
  int restarts = 0;
  bool swung = false;
  bool hard = false;
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    if (scroll == 1000) rssAfterWarmUp = ResidentKiB();
    const int column = ChooseColumn(game, player);
    if (column < 0) {  // eight "End" cells in a row: start over
      game = StartedGame();
      ++restarts;
      continue;
    }
    ASSERT_EQ(ClickBottomCell(game, column), Outcome::Continue);
    ASSERT_EQ(BrokenInvariant(game, true), "") << "scroll " << scroll << ", after the click";
    for (int tick = 0; tick < kTicksPerScroll; ++tick) {
      ASSERT_EQ(Tick(game), Outcome::Continue) << "scroll " << scroll;
      ASSERT_EQ(BrokenInvariant(game, true), "") << "scroll " << scroll << ", tick " << tick;
    }
    swung = swung || game.paceMs != kStartPaceMs;
    hard = hard || game.hardModeReached;
  }
  EXPECT_TRUE(swung);
  EXPECT_TRUE(hard);
  EXPECT_EQ(restarts, 0);
  if (kResidentMemoryIsMeaningful) {
    EXPECT_LE(ResidentKiB() - rssAfterWarmUp, kRssSlackKiB);
  }
  std::cout << "levels reached: " << game.scrolls + 1 << ", score: " << game.score << ", RSS "
            << rssAfterWarmUp << " -> " << ResidentKiB() << " KiB\n";
}

}  // namespace
}  // namespace tavrilo::testing
