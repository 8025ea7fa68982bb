#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "game/game.h"

namespace tavrilo::replay {

// One line of a replay script: what the player does, or the clock's tick.
struct ReplayEvent {
  enum class Kind { ClickCell, ClickFrame, Press, PressAway, Release, Tick };
  Kind kind;
  int column = 0;      // ClickCell
  int virtualKey = 0;  // Press, PressAway, Release; 0 for a key the game does not track
};

// Whether a line carries an event, is to be skipped, or cannot be read.
enum class LineKind { Event, Skip, Bad };

struct ParsedLine {
  LineKind kind;
  std::optional<ReplayEvent> event;
};

ParsedLine ParseLine(const std::string& line);

Outcome PlayEvent(Game& game, const ReplayEvent& event);

// Runs a whole script: prints the state after Load and after every event.
// Returns the process exit status: 0; 1 when the output cannot be written,
// which ends the run at once; or 2 for a line that cannot be read, including
// one longer than any event, which is read no further.
int RunScript(std::istream& script, std::ostream& out, std::ostream& errors);

}  // namespace tavrilo::replay
