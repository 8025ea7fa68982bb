#pragma once

// What the fields of a Game hold: cell codes on a board of 8 columns by
// 5 shown rows and one incoming row, a flag per bottom cell, and the ways the
// pace swings and the title reads.

#include <array>
#include <cstdint>

namespace tavrilo {

// 1..20 from generation, 0 for a cell never filled.
using CellCode = std::int8_t;

inline constexpr int kColumns = 8;
inline constexpr int kShownRows = 5;
inline constexpr int kIncomingRow = kShownRows;  // dealt at a scroll, shown from the next one
inline constexpr int kBoardRows = kShownRows + 1;

// A row of cells from the left; the board from the bottom row up.
using BoardRow = std::array<CellCode, kColumns>;
using Board = std::array<BoardRow, kBoardRows>;

// One flag per bottom-row column.
using ColumnFlags = std::array<bool, kColumns>;

// Which way the swinging pace goes at the next clock scroll.
enum class PaceSwing { Faster, Slower };

// What the window title says: the game's name until the clock first ticks,
// then the pace, or the arrow key the player pressed last.
enum class TitleShows { GameName, Pace, Left, Right };

}  // namespace tavrilo
