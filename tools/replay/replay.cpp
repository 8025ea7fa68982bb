#include "replay.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "messages.h"
#include "state_json.h"
#include "ui/common/printable_text.h"

namespace tavrilo::replay {

namespace {

constexpr int kExitWriteFailed = 1;
constexpr int kExitBadLine = 2;
// Far longer than any event: a longer line is not a script's, and is not
// read to its end.
constexpr std::size_t kMaxLineBytes = 4096;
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

enum class LineRead { Line, TooLong, End };

// Like std::getline, but stops at kMaxLineBytes with the line cut there.
LineRead ReadLine(std::istream& script, std::string& line) {
  line.clear();
  std::streambuf* input = script.rdbuf();
  for (bool readAny = false;; readAny = true) {
    const int c = input->sbumpc();
    if (c == std::char_traits<char>::eof()) return readAny ? LineRead::Line : LineRead::End;
    if (c == '\n') return LineRead::Line;
    if (line.size() == kMaxLineBytes) return LineRead::TooLong;
    line += static_cast<char>(c);
  }
}

// Whether everything so far reached the output; if not, says so.
bool Flushed(std::ostream& out, std::ostream& errors) {
  errno = 0;
  if (out.flush()) return true;
  const int error = errno;
  errors << kProgramName << ": " << kCannotWrite << (error != 0 ? ": " : "")
         << (error != 0 ? std::strerror(error) : "") << '\n';
  return false;
}

int BadLine(ScriptCount lineNumber, std::string line, std::ostream& out, std::ostream& errors) {
  if (line.ends_with('\r')) line.pop_back();
  if (!Flushed(out, errors)) return kExitWriteFailed;
  errors << kProgramName << ": line " << lineNumber << ": " << kBadLine << PrintablePrefix(line) << '\n';
  return kExitBadLine;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\v\f\r") == std::string::npos; }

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

Outcome PlayEvent(Game& game, const ReplayEvent& event) {
  using Kind = ReplayEvent::Kind;
  switch (event.kind) {
    case Kind::ClickCell:
      return ClickBottomCell(game, event.column);
    case Kind::ClickFrame:
      return ClickBoardFrame(game);
    case Kind::Press:
      PressKey(game, event.virtualKey);
      return KeyDown(game);
    case Kind::PressAway:
      PressKey(game, event.virtualKey);
      return Outcome::Continue;
    case Kind::Release:
      ReleaseKey(game, event.virtualKey);
      return Outcome::Continue;
    case Kind::Tick:
      return Tick(game);
  }
  return Outcome::Continue;
}

int RunScript(std::istream& script, std::ostream& out, std::ostream& errors) {
  Game game = StartedGame();
  ScriptCount step = 0;
  WriteStateLine(out, step, game);
  if (!Flushed(out, errors)) return kExitWriteFailed;
  std::string line;
  for (ScriptCount lineNumber = 1;; ++lineNumber) {
    const LineRead read = ReadLine(script, line);
    if (read == LineRead::End) return 0;
    if (read == LineRead::TooLong) return BadLine(lineNumber, line, out, errors);
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Skip) continue;
    if (parsed.kind == LineKind::Bad) return BadLine(lineNumber, line, out, errors);
    ++step;
    if (PlayEvent(game, *parsed.event) == Outcome::ProgramEnded) {
      WriteEndedLine(out, step);
      return Flushed(out, errors) ? 0 : kExitWriteFailed;
    }
    WriteStateLine(out, step, game);
    if (!Flushed(out, errors)) return kExitWriteFailed;
  }
}

}  // namespace tavrilo::replay
