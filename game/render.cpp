#include "render.h"

namespace tavrilo {

void RenderBoard(Game& game) {
  game.highlighted = {};
  game.savedHighlighted = {};
}

void HighlightCursorCell(Game& game) { game.highlighted[game.cursorColumn] = true; }

void AdvanceLevelNumbers(Game& game) { ++game.scrolls; }

}  // namespace tavrilo
