#include "state_json.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "game/scene.h"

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

void WriteCellLook(std::ostream& out, const CellLook& look) {
  out << '[';
  WriteString(out, std::string(look.caption));
  out << ',';
  WriteColour(out, look.backColour);
  out << ',';
  WriteColour(out, look.foreColour);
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

void WriteStateLine(std::ostream& out, ScriptCount step, const Game& game) {
  const Scene scene = SceneOf(game);
  JsonLine line(out);
  line.Key("step") << step;
  line.Key("ended") << "false";
  WriteString(line.Key("score"), scene.score);
  WriteString(line.Key("title"), scene.title);
  WriteString(line.Key("frame"), scene.frameCaption);
  WriteArray(line.Key("levels"), scene.levels, [&](const std::string& level) { WriteString(out, level); });
  line.Key("interval") << game.paceMs;
  line.Key("clock") << Bool(game.clockRunning);
  line.Key("tickbar") << '"';
  for (int segment = 0; segment < kTickSegments; ++segment) out << (segment < scene.tickSegments ? '1' : '0');
  out << '"';
  line.Key("cells") << '[';
  bool first = true;
  for (const auto& row : scene.cells) {
    for (const CellLook& look : row) {
      if (!first) out << ',';
      first = false;
      WriteCellLook(out, look);
    }
  }
  out << ']';
  WriteArray(line.Key("board"), game.board, [&](const BoardRow& row) {
    WriteArray(out, row, [&](CellCode code) { out << static_cast<int>(code); });
  });
  line.Key("cursor") << game.cursorColumn;
  line.Key("gateOpen") << Bool(game.scoreGateOpen);
  line.Key("highlightPlaced") << Bool(game.highlightPlaced);
  line.Key("ticks") << game.ticks;
  line.Key("swing") << (game.swing == PaceSwing::Faster ? "\"faster\"" : "\"slower\"");
}

void WriteEndedLine(std::ostream& out, ScriptCount step) {
  JsonLine line(out);
  line.Key("step") << step;
  line.Key("ended") << "true";
}

}  // namespace tavrilo::replay
