#include "storm_script.h"

#include <QProcess>
#include <sstream>

#include "tools/replay/replay.h"
#include "tools/replay/state_json.h"

namespace tavrilo::testing {

namespace {

constexpr int kToolTimeoutMs = 60000;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

StormScript::StormScript() : replayed_(StartedGame()) {}

// The replay stops at the step that ends the program; what comes after it
// is lost with the program.
void StormScript::Add(const std::string& line) {
  if (replayed_.ended) return;
  const replay::ParsedLine parsed = replay::ParseLine(line);
  text_ += line;
  text_ += '\n';
  ++steps_;
  if (parsed.kind == replay::LineKind::Event) (void)replay::PlayEvent(replayed_, *parsed.event);
}

void StormScript::Checkpoint(const Game& window) {
  std::ostringstream line;
  if (window.ended) {
    replay::WriteEndedLine(line, steps_);
  } else {
    replay::WriteStateLine(line, steps_, window);
  }
  std::string state = line.str();
  if (!state.empty() && state.back() == '\n') state.pop_back();
  if (!checkpoints_.empty() && checkpoints_.back().first == steps_) checkpoints_.pop_back();
  checkpoints_.emplace_back(steps_, std::move(state));
}

std::string StormScript::DifferenceFromReplayTool(const QString& tool) const {
  QProcess replay;
  replay.start(tool, {});
  if (!replay.waitForStarted()) return "the replay tool did not start";
  replay.write(text_.data(), qint64(text_.size()));
  replay.closeWriteChannel();
  if (!replay.waitForFinished(kToolTimeoutMs)) {
    replay.kill();
    replay.waitForFinished();
    return "the replay tool did not finish";
  }
  if (replay.exitStatus() != QProcess::NormalExit || replay.exitCode() != 0) {
    return "the replay tool failed: " + replay.readAllStandardError().toStdString();
  }
  return DifferenceFrom(replay.readAllStandardOutput().toStdString());
}

// The replay prints one line per step, the start being step 0, and stops
// after the step that ended the program.
std::string StormScript::DifferenceFrom(const std::string& replayOutput) const {
  const std::vector<std::string> lines = LinesOf(replayOutput);
  for (const auto& [step, state] : checkpoints_) {
    if (step >= static_cast<int>(lines.size())) {
      return "the replay printed no step " + std::to_string(step) + "; the window: " + state;
    }
    if (lines[step] != state) {
      return "step " + std::to_string(step) + ":\n  window: " + state + "\n  replay: " + lines[step];
    }
  }
  const int lastStep = checkpoints_.empty() ? 0 : checkpoints_.back().first;
  if (static_cast<int>(lines.size()) != lastStep + 1) {
    return "the replay printed " + std::to_string(lines.size()) + " lines for " + std::to_string(lastStep) +
           " steps";
  }
  return "";
}

}  // namespace tavrilo::testing
