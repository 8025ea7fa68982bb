#include "state_json.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace tavrilo::replay {

namespace {

class JsonLine {
 public:
  explicit JsonLine(std::ostream& out) : out_(out) { out_ << '{'; }
  ~JsonLine() { out_ << "}\n"; }
  JsonLine(const JsonLine&) = delete;
  JsonLine& operator=(const JsonLine&) = delete;

  std::ostream& Key(const char* name) {
    if (!first_) out_ << ',';
    first_ = false;
    return out_ << '"' << name << "\":";
  }

 private:
  std::ostream& out_;
  bool first_ = true;
};

void WriteString(std::ostream& out, const std::string& text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
}

void WriteColour(std::ostream& out, Colour colour) {
  char text[16];
  std::snprintf(text, sizeof text, "\"0x%08X\"", static_cast<unsigned>(colour));
  out << text;
}

void WriteLabelStyle(std::ostream& out, const LabelControl& label) {
  out << '[';
  WriteString(out, label.caption);
  out << ',';
  WriteColour(out, label.backColour);
  out << ',';
  WriteColour(out, label.foreColour);
  out << ']';
}

template <typename Range, typename WriteItem>
void WriteArray(std::ostream& out, const Range& items, WriteItem writeItem) {
  out << '[';
  bool first = true;
  for (const auto& item : items) {
    if (!first) out << ',';
    first = false;
    writeItem(item);
  }
  out << ']';
}

const char* Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

void WriteStateLine(std::ostream& out, int step, const Game& game) {
  const Form1Controls& controls = game.controls;
  const GameState& state = game.state;
  JsonLine line(out);
  line.Key("step") << step;
  line.Key("ended") << "false";
  WriteString(line.Key("score"), controls.Label[kScoreLabel].caption);
  WriteString(line.Key("title"), controls.Form1.caption);
  WriteString(line.Key("frame"), controls.Frame1.caption);
  line.Key("levels") << '[';
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n) {
    if (n != kTopLevelLabel) out << ',';
    WriteString(out, controls.Label[n].caption);
  }
  out << ']';
  line.Key("interval") << controls.Timer1.interval;
  line.Key("clock") << Bool(controls.Timer1.enabled);
  line.Key("tickbar") << '"';
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n)
    out << (controls.Label[n].visible ? '1' : '0');
  out << '"';
  line.Key("cells") << '[';
  for (int n = kFirstCellLabel; n < kFirstCellLabel + kShownColumns * kShownRows; ++n) {
    if (n != kFirstCellLabel) out << ',';
    WriteLabelStyle(out, controls.Label[n]);
  }
  out << ']';
  WriteLabelStyle(line.Key("buffer"), controls.Label[kStyleBufferLabel]);
  line.Key("board") << '[';
  for (int row = 0; row < kBoardRows; ++row) {
    if (row != 0) out << ',';
    out << '[';
    for (int col = 0; col < kBoardColumns; ++col) {
      if (col != 0) out << ',';
      out << static_cast<int>(state.Board[col][row]);
    }
    out << ']';
  }
  out << ']';
  line.Key("cursor") << state.CursorCol;
  line.Key("savedCursor") << state.SavedCursorCol;
  line.Key("gate") << state.ScoreGate;
  line.Key("highlight") << state.HighlightPlaced;
  line.Key("ticks") << state.TickCount;
  line.Key("direction") << state.SpeedDirection;
  WriteArray(line.Key("savedColours"), state.SavedColours, [&](Colour colour) { WriteColour(out, colour); });
}

void WriteEndedLine(std::ostream& out, int step) {
  JsonLine line(out);
  line.Key("step") << step;
  line.Key("ended") << "true";
}

}  // namespace tavrilo::replay
