#include "end_plans.h"

#include <deque>

#include "game/game.h"

namespace tavrilo::testing {

namespace {

constexpr int kMostMoves = 8;
constexpr int kMostFrameClicks = 30;
const char* const kLeftKey = "Left";
const char* const kRightKey = "Right";

Outcome PressAndRelease(Game& game, const std::string& key) {
  const int virtualKey = key == kLeftKey ? kVirtualKeyLeft : kVirtualKeyRight;
  PressKey(game, virtualKey);
  const Outcome outcome = KeyDown(game);
  ReleaseKey(game, virtualKey);
  return outcome;
}

// Calls plan(game, frameClicks) on the game after 0, 1, 2, ... frame clicks
// until it finds something or a frame click ends the game.
template <typename Plan>
auto AfterFrameClicks(Plan plan) -> decltype(plan(std::declval<const Game&>(), 0)) {
  Game game = StartedGame();
  for (int frameClicks = 0; frameClicks <= kMostFrameClicks; ++frameClicks) {
    if (auto found = plan(game, frameClicks)) return found;
    if (ClickBoardFrame(game) != Outcome::Continue) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ClickPlan> ClickToAnEnd() {
  return AfterFrameClicks([](const Game& start, int frameClicks) -> std::optional<ClickPlan> {
    for (int column = 0; column < kColumns; ++column) {
      Game game = start;
      if (ClickBottomCell(game, column) == Outcome::ProgramEnded) return ClickPlan{frameClicks, column};
    }
    Game game = start;
    if (ClickBoardFrame(game) == Outcome::ProgramEnded) return ClickPlan{frameClicks + 1, std::nullopt};
    return std::nullopt;
  });
}

// The shortest run of keys, breadth first, from each safe first click.
std::optional<MovePlan> MovesToAnEnd() {
  return AfterFrameClicks([](const Game& start, int frameClicks) -> std::optional<MovePlan> {
    struct Trial {
      Game game;
      MovePlan plan;
    };
    std::deque<Trial> trials;
    for (int column = 0; column < kColumns; ++column) {
      Game game = start;
      if (ClickBottomCell(game, column) == Outcome::Continue)
        trials.push_back({game, {frameClicks, column, {}}});
    }
    while (!trials.empty()) {
      Trial trial = std::move(trials.front());
      trials.pop_front();
      if (int(trial.plan.keys.size()) >= kMostMoves) continue;
      for (const char* key : {kLeftKey, kRightKey}) {
        Trial next = trial;
        next.plan.keys.push_back(key);
        if (PressAndRelease(next.game, key) == Outcome::ProgramEnded) return next.plan;
        trials.push_back(std::move(next));
      }
    }
    return std::nullopt;
  });
}

std::optional<ClockPlan> ClockScrollToAnEnd() {
  return AfterFrameClicks([](const Game& start, int frameClicks) -> std::optional<ClockPlan> {
    for (int column = 0; column < kColumns; ++column) {
      Game game = start;
      if (ClickBottomCell(game, column) != Outcome::Continue) continue;
      Outcome outcome = Outcome::Continue;
      int ticks = 0;
      while (outcome == Outcome::Continue && ticks < kClockTicksPerScroll) {
        outcome = Tick(game);
        ++ticks;
      }
      if (outcome == Outcome::ProgramEnded && ticks == kClockTicksPerScroll)
        return ClockPlan{frameClicks, column};
    }
    return std::nullopt;
  });
}

std::optional<int> ColumnSafeForPresses(const std::string& key, int presses) {
  for (int column = 0; column < kColumns; ++column) {
    Game game = StartedGame();
    bool going = ClickBottomCell(game, column) == Outcome::Continue;
    for (int press = 0; press < presses && going; ++press)
      going = PressAndRelease(game, key) == Outcome::Continue;
    if (going) return column;
  }
  return std::nullopt;
}

std::optional<std::string> HarmlessFirstKey() {
  for (const char* key : {kRightKey, kLeftKey}) {
    Game game = StartedGame();
    if (PressAndRelease(game, key) == Outcome::Continue) return key;
  }
  return std::nullopt;
}

}  // namespace tavrilo::testing
