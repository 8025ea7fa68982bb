#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/cell_codes.h"
#include "game/game.h"
#include "game/scene.h"

namespace tavrilo::testing {

// A started game whose board and score each test sets to what it needs, and
// what the window would show of it.
class GameTest : public ::testing::Test {
 protected:
  Game game = StartedGame();

  std::string Score() const { return SceneOf(game).score; }
  std::string Title() const { return SceneOf(game).title; }
  std::string FrameCaption() const { return SceneOf(game).frameCaption; }
  std::string BottomLevel() const { return SceneOf(game).levels.back(); }
  int TickSegments() const { return SceneOf(game).tickSegments; }
  CellLook Look(int col, int row) const { return SceneOf(game).cells[row][col]; }
  CellCode& Board(int col, int row) { return game.board[row][col]; }

  void FillRow(int row, CellCode code) { game.board[row].fill(code); }
  void SetBottomRow(const BoardRow& codes) { game.board[0] = codes; }
  // Fills the whole board, incoming row included, with one harmless code,
  // so that scrolls apply a known cell and never end the game.
  void FillBoardWith(CellCode code) {
    for (BoardRow& row : game.board) row.fill(code);
  }
};

// Every code as the player meets it: its cell's caption, back and fore
// colour (0x00BBGGRR; 0x80000008 is the window text), and what applying it
// does to a score of 1000. Written out here rather than taken from the
// game's own table, so that a wrong entry there fails.
struct CodeAsMet {
  const char* caption;
  Colour back;
  Colour fore;
  // Empty: the game ends at once.
  std::optional<std::int64_t> scoreFrom1000;
};

inline constexpr Colour kCream = 0x00BBECF4, kWindowText = 0x80000008;
inline const std::array<CodeAsMet, kCellCodeCount> kCodesAsMet = {{
    {"+1", kCream, kWindowText, 1001},  // 0: a cell never filled
    {"-1", kCream, kWindowText, 999},     {"+5", kCream, kWindowText, 1005},
    {"-5", kCream, kWindowText, 995},     {"+10", kCream, kWindowText, 1010},
    {"-10", kCream, kWindowText, 990},    {"+15", kCream, kWindowText, 1015},
    {"-15", kCream, kWindowText, 985},    {"+25", kCream, kWindowText, 1025},
    {"T", 0x00ABCFBB, kWindowText, 1500},  // 9: pale green
    {"P", 0x00FFC0C0, kWindowText, 1100},  // 10: light blue
    {"B", 0x0080FFFF, kWindowText, 800},   // 11: light yellow
    {"Z", 0x00000040, 0x00FFFFFF, 0},      // 12: white on dark red
    {"Z", 0x00000040, 0x00FFFFFF, 0},      // 13
    {"End", 0x000000FF, 0x00FFFFFF, {}},   // 14: white on red
    {"-10", kCream, kWindowText, 990},     // 15
    {"-5", kCream, kWindowText, 995},      // 16
    {"-1", kCream, kWindowText, 999},      // 17
    {"+1", kCream, kWindowText, 1001},     // 18
    {"+5", kCream, kWindowText, 1005},     // 19
    {"-25", kCream, kWindowText, 975},     // 20
}};

// How a code looks in its cell when not highlighted.
inline CellLook DrawnLook(CellCode code) {
  const CodeAsMet& met = kCodesAsMet[code];
  return {met.caption, met.back, met.fore};
}

}  // namespace tavrilo::testing
