#include "display_steps.h"

#include "invariant.h"

namespace tavrilo {

void RenderBoard(Game& game) {
  game.highlighted = {};
  game.savedHighlighted = {};
}

void HighlightCursorCell(Game& game) { game.highlighted[CursorColumn(game)] = true; }

void AdvanceLevelNumbers(Game& game) { ++game.scrolls; }

}  // namespace tavrilo
