#include "scene.h"

#include "cell_codes.h"
#include "invariant.h"

namespace tavrilo {

namespace {

constexpr std::string_view kGameName = "Tavrilo";
constexpr std::string_view kLeftKeyName = "Left";
constexpr std::string_view kRightKeyName = "Right";
constexpr std::string_view kFrameCaption = "Morvantel";
constexpr std::string_view kHardModeFrameCaption = "OK";

std::string Title(const Game& game) {
  switch (game.title) {
    case TitleShows::GameName:
      return std::string(kGameName);
    case TitleShows::Pace:
      return std::to_string(game.paceMs);
    case TitleShows::Left:
      return std::string(kLeftKeyName);
    case TitleShows::Right:
      return std::string(kRightKeyName);
  }
  return {};
}

CellLook LookOf(CellCode code, bool highlighted) {
  const CellCodeEntry& entry = EntryOf(code);
  return {entry.caption, highlighted ? kHighlightColour : entry.backColour, entry.foreColour};
}

}  // namespace

Scene SceneOf(const Game& game) {
  Scene scene;
  scene.title = Title(game);
  scene.frameCaption = game.hardModeReached ? kHardModeFrameCaption : kFrameCaption;
  scene.score = std::to_string(game.score);
  const std::int64_t lowestLevel = 1 + game.scrolls;
  for (int fromTop = 0; fromTop < kLevelNumbers; ++fromTop) {
    scene.levels[fromTop] = std::to_string(lowestLevel + kLevelNumbers - 1 - fromTop);
  }
  scene.tickSegments = kTickSegments - game.ticks;
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      scene.cells[row][col] = LookOf(game.board[row][col], row == 0 && game.highlighted[col]);
    }
  }
  scene.cursorColumn = CursorColumn(game);
  return scene;
}

}  // namespace tavrilo
