#pragma once

#include <array>
#include <cstdint>

#include "colour.h"

namespace tavrilo {

// 1..20 from generation, 0 for a cell never filled.
using CellCode = std::int8_t;

inline constexpr int kBoardColumns = 9;  // column 8 is never used
inline constexpr int kBoardRows = 6;     // row 5 is the incoming row
inline constexpr int kShownColumns = 8;
inline constexpr int kShownRows = 5;
inline constexpr int kIncomingRow = 5;

// The values of GameState's flags.
// ScoreGate: the one-shot gate that lets ApplyCursorCell apply a cell once.
inline constexpr std::int16_t kGateOpen = 0;
inline constexpr std::int16_t kGateClosed = 1;
// SpeedDirection: which way the swinging pace goes next.
inline constexpr std::int16_t kSlowingDown = 0;
inline constexpr std::int16_t kSpeedingUp = 1;
// HighlightPlaced: whether this selection of the cursor has painted the
// highlight already.
inline constexpr std::int16_t kHighlightNotPlaced = 0;
inline constexpr std::int16_t kHighlightPlaced = 1;

// What the game keeps besides its controls: the board's cell codes, the
// bottom row's colours for a move to restore, the cursor and its column
// during a move, the one-shot scoring gate, and the clock's tick count and
// pace direction. A cursor column or cell that has never been set holds 0,
// which is the column and code it counts as.
struct GameState {
  // Board[col][row]; row 0 is the bottom row.
  std::array<std::array<CellCode, kBoardRows>, kBoardColumns> Board{};
  std::array<Colour, kBoardColumns> SavedColours{};
  std::int16_t HighlightPlaced = kHighlightNotPlaced;
  std::int16_t CursorCol = 0;
  std::int16_t ScoreGate = kGateOpen;
  std::int16_t SavedCursorCol = 0;
  std::int16_t TickCount = 0;
  std::int16_t SpeedDirection = kSlowingDown;

  bool operator==(const GameState&) const = default;
};

// Where RenderBoard's walk over the 40 shown cells stands.
struct RenderPosition {
  std::int16_t RenderCol = 0;
  std::int16_t RenderRow = 0;
  std::int16_t RenderIndex = 0;

  bool operator==(const RenderPosition&) const = default;
};

}  // namespace tavrilo
