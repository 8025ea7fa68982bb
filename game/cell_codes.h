#pragma once

#include <array>
#include <string_view>

#include "colour.h"
#include "game_fields.h"

namespace tavrilo {

// Dealing draws the codes 1..20; the hard-mode swaps give codes of that range.
inline constexpr int kHighestCellCode = 20;
inline constexpr int kCellCodeCount = kHighestCellCode + 1;

// What applying a cell does to the score.
struct ScoreEffect {
  enum class Kind { AddDelta, ResetToZero, EndProgram };
  Kind kind;
  int delta = 0;  // AddDelta only

  static constexpr ScoreEffect Add(int delta) { return {Kind::AddDelta, delta}; }
  static constexpr ScoreEffect ResetToZero() { return {Kind::ResetToZero}; }
  static constexpr ScoreEffect EndProgram() { return {Kind::EndProgram}; }
};

// How a code looks in its cell and what it does to the score.
struct CellCodeEntry {
  std::string_view caption;
  Colour backColour;
  Colour foreColour;
  ScoreEffect effect;
};

namespace cell_colours {
inline constexpr Colour kCream = 0x00BBECF4;
inline constexpr Colour kPaleGreen = 0x00ABCFBB;
inline constexpr Colour kLightBlue = 0x00FFC0C0;
inline constexpr Colour kLightYellow = 0x0080FFFF;
inline constexpr Colour kDarkRed = 0x00000040;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kWhite = 0x00FFFFFF;
}  // namespace cell_colours

// Every code, indexed by code. Six captions have two codes each; the two
// look and score alike, and only the hard-mode swaps tell them apart.
inline constexpr std::array<CellCodeEntry, kCellCodeCount> kCellCodeTable = [] {
  using namespace cell_colours;
  constexpr Colour text = kWindowTextColour;
  constexpr auto add = ScoreEffect::Add;
  return std::array<CellCodeEntry, kCellCodeCount>{{
      {"+1", kCream, text, add(1)},                         // 0: only a cell never filled
      {"-1", kCream, text, add(-1)},                        // 1
      {"+5", kCream, text, add(5)},                         // 2
      {"-5", kCream, text, add(-5)},                        // 3
      {"+10", kCream, text, add(10)},                       // 4
      {"-10", kCream, text, add(-10)},                      // 5
      {"+15", kCream, text, add(15)},                       // 6
      {"-15", kCream, text, add(-15)},                      // 7
      {"+25", kCream, text, add(25)},                       // 8
      {"T", kPaleGreen, text, add(500)},                    // 9
      {"P", kLightBlue, text, add(100)},                    // 10
      {"B", kLightYellow, text, add(-200)},                 // 11
      {"Z", kDarkRed, kWhite, ScoreEffect::ResetToZero()},  // 12
      {"Z", kDarkRed, kWhite, ScoreEffect::ResetToZero()},  // 13
      {"End", kRed, kWhite, ScoreEffect::EndProgram()},     // 14
      {"-10", kCream, text, add(-10)},                      // 15
      {"-5", kCream, text, add(-5)},                        // 16
      {"-1", kCream, text, add(-1)},                        // 17
      {"+1", kCream, text, add(1)},                         // 18
      {"+5", kCream, text, add(5)},                         // 19
      {"-25", kCream, text, add(-25)},                      // 20
  }};
}();

// Codes by what they show, for the places that need a particular one.
inline constexpr CellCode kNeverFilledCode = 0;
inline constexpr CellCode kMinusOneCode = 1;
inline constexpr CellCode kPlusFiveCode = 2;
inline constexpr CellCode kMinusFiveCode = 3;
inline constexpr CellCode kPlusTenCode = 4;
inline constexpr CellCode kMinusTenCode = 5;
inline constexpr CellCode kPlusFifteenCode = 6;
inline constexpr CellCode kTreasureCode = 9;  // "T"
inline constexpr CellCode kBombCode = 11;     // "B"
inline constexpr CellCode kZeroCode = 12;     // "Z"
inline constexpr CellCode kEndCode = 14;
inline constexpr CellCode kSecondMinusFiveCode = 16;
inline constexpr CellCode kSecondMinusOneCode = 17;
inline constexpr CellCode kPlusOneCode = 18;
inline constexpr CellCode kMinusTwentyFiveCode = 20;

// In hard mode a new row's second "-5" becomes a "B" and its second "-1" a
// "-25"; codes 3 and 1 stay. The swaps run in this order, and none feeds the
// next.
struct HardModeSwap {
  CellCode from;
  CellCode to;
};
inline constexpr std::array<HardModeSwap, 2> kHardModeSwaps = {{
    {kSecondMinusFiveCode, kBombCode},
    {kSecondMinusOneCode, kMinusTwentyFiveCode},
}};

constexpr bool Shows(CellCode code, std::string_view caption) {
  return kCellCodeTable[code].caption == caption;
}
static_assert(Shows(kNeverFilledCode, "+1") && Shows(kMinusOneCode, "-1") && Shows(kPlusFiveCode, "+5") &&
              Shows(kMinusFiveCode, "-5") && Shows(kPlusTenCode, "+10") && Shows(kMinusTenCode, "-10") &&
              Shows(kPlusFifteenCode, "+15") && Shows(kTreasureCode, "T") && Shows(kBombCode, "B") &&
              Shows(kZeroCode, "Z") && Shows(kEndCode, "End") && Shows(kSecondMinusFiveCode, "-5") &&
              Shows(kSecondMinusOneCode, "-1") && Shows(kPlusOneCode, "+1") &&
              Shows(kMinusTwentyFiveCode, "-25"));

}  // namespace tavrilo
