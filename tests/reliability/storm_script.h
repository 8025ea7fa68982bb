#pragma once

// One game of a storm written down as a replay script while it is played,
// with the game the replay makes of it so far, and the window's state at
// every checkpoint, to hold against what the replay tool prints.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"

namespace tavrilo::testing {

class StormScript {
 public:
  StormScript();

  // The script line's event reaches the replayed game at once.
  void Add(const std::string& line);
  // The window's state now, as the replay tool prints it at this step.
  void Checkpoint(const Game& window);

  const Game& replayed() const { return replayed_; }
  const std::string& text() const { return text_; }
  int steps() const { return steps_; }
  std::size_t checkpoints() const { return checkpoints_.size(); }

  // Runs the script through the replay tool; returns the first checkpoint
  // where the window and the replay differ, or "".
  std::string DifferenceFromReplayTool(const QString& tool) const;

 private:
  std::string DifferenceFrom(const std::string& replayOutput) const;

  Game replayed_;
  std::string text_;
  int steps_ = 0;
  std::vector<std::pair<int, std::string>> checkpoints_;  // step, state line
};

}  // namespace tavrilo::testing
