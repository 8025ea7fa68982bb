#pragma once

// The game's invariants hold in every build. A broken one stops the program
// at once with one line naming it: playing on would show a board no rule of
// the game can make.

#include "cell_codes.h"
#include "game.h"

#define TAVRILO_VERIFY(invariant)                                                                       \
  (__builtin_expect(!(invariant), 0) ? ::tavrilo::StopOnBrokenInvariant(#invariant, __FILE__, __LINE__) \
                                     : void(0))

namespace tavrilo {

[[noreturn]] void StopOnBrokenInvariant(const char* invariant, const char* file, int line);

// The column under the cursor, 0..7.
inline int CursorColumn(const Game& game) {
  TAVRILO_VERIFY(game.cursorColumn >= 0 && game.cursorColumn < kColumns);
  return game.cursorColumn;
}

// A code's row of the cell code table.
inline const CellCodeEntry& EntryOf(CellCode code) {
  TAVRILO_VERIFY(code >= kNeverFilledCode && code <= kHighestCellCode);
  return kCellCodeTable[code];
}

}  // namespace tavrilo
