#include "replay.h"

#include <array>
#include <istream>
#include <ostream>
#include <string_view>

#include "state_json.h"

namespace tavrilo::replay {

namespace {

constexpr int kExitBadLine = 2;
constexpr int kUntrackedKey = 0;

struct KeyName {
  std::string_view name;
  int virtualKey;
};
constexpr std::array<KeyName, 3> kKeys = {{
    {"left", kVirtualKeyLeft},
    {"right", kVirtualKeyRight},
    {"other", kUntrackedKey},
}};

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\v\f\r") == std::string::npos;
}

std::optional<int> KeyCalled(std::string_view name) {
  for (const KeyName& key : kKeys) {
    if (key.name == name) return key.virtualKey;
  }
  return std::nullopt;
}

bool StartsWith(std::string_view text, std::string_view prefix, std::string_view& rest) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  rest = text.substr(prefix.size());
  return true;
}

std::optional<ReplayEvent> ReadEvent(std::string_view line) {
  using Kind = ReplayEvent::Kind;
  std::string_view rest;
  if (line == "tick") return ReplayEvent{Kind::Tick};
  if (line == "click frame") return ReplayEvent{Kind::ClickFrame};
  if (StartsWith(line, "click cell ", rest)) {
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '7') {
      return ReplayEvent{Kind::ClickCell, rest[0] - '0'};
    }
    return std::nullopt;
  }
  if (StartsWith(line, "release ", rest)) {
    if (auto key = KeyCalled(rest)) return ReplayEvent{Kind::Release, 0, *key};
    return std::nullopt;
  }
  if (StartsWith(line, "press ", rest)) {
    constexpr std::string_view kAway = " away";
    const bool away = rest.ends_with(kAway);
    if (away) rest.remove_suffix(kAway.size());
    if (auto key = KeyCalled(rest)) return ReplayEvent{away ? Kind::PressAway : Kind::Press, 0, *key};
  }
  return std::nullopt;
}

}  // namespace

ParsedLine ParseLine(const std::string& rawLine) {
  std::string_view line = rawLine;
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (IsBlank(rawLine) || line.starts_with('#')) return {LineKind::Skip, std::nullopt};
  if (auto event = ReadEvent(line)) return {LineKind::Event, event};
  return {LineKind::Bad, std::nullopt};
}

Outcome Deliver(Game& game, const ReplayEvent& event) {
  using Kind = ReplayEvent::Kind;
  switch (event.kind) {
    case Kind::ClickCell:
      return BottomCellClick(game, event.column);
    case Kind::ClickFrame:
      return Frame1Click(game);
    case Kind::Press:
      game.keys.Press(event.virtualKey);
      return Form1KeyDown(game);
    case Kind::PressAway:
      game.keys.Press(event.virtualKey);
      return Outcome::Continue;
    case Kind::Release:
      game.keys.Release(event.virtualKey);
      return Outcome::Continue;
    case Kind::Tick:
      return Timer1Tick(game);
  }
  return Outcome::Continue;
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& errors) {
  Game game = StartedGame();
  int step = 0;
  WriteStateLine(out, step, game);
  out.flush();
  std::string line;
  for (int lineNumber = 1; std::getline(script, line); ++lineNumber) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Skip) continue;
    if (parsed.kind == LineKind::Bad) {
      if (line.ends_with('\r')) line.pop_back();
      out.flush();
      errors << "line " << lineNumber << ": cannot read event: " << line << '\n';
      return kExitBadLine;
    }
    ++step;
    if (Deliver(game, *parsed.event) == Outcome::ProgramEnded) {
      WriteEndedLine(out, step);
      return 0;
    }
    WriteStateLine(out, step, game);
    out.flush();
  }
  return 0;
}

}  // namespace tavrilo::replay
