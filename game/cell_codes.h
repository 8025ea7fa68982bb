#pragma once

#include <array>
#include <string_view>

#include "colour.h"
#include "game_state.h"

namespace tavrilo {

inline constexpr int kHighestCellCode = 20;
inline constexpr int kCellCodeCount = kHighestCellCode + 1;

struct CellStyle {
  std::string_view caption;
  Colour backColour;
  Colour foreColour;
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

// How each code looks in its cell label, indexed by code.
inline constexpr std::array<CellStyle, kCellCodeCount> kCellStyles = [] {
  using namespace cell_colours;
  constexpr Colour text = kWindowTextColour;
  return std::array<CellStyle, kCellCodeCount>{{
      {"+1", kCream, text},       // 0: only a cell never filled
      {"-1", kCream, text},       // 1
      {"+5", kCream, text},       // 2
      {"-5", kCream, text},       // 3
      {"+10", kCream, text},      // 4
      {"-10", kCream, text},      // 5
      {"+15", kCream, text},      // 6
      {"-15", kCream, text},      // 7
      {"+25", kCream, text},      // 8
      {"T", kPaleGreen, text},    // 9
      {"P", kLightBlue, text},    // 10
      {"B", kLightYellow, text},  // 11
      {"Z", kDarkRed, kWhite},    // 12
      {"Z", kDarkRed, kWhite},    // 13
      {"End", kRed, kWhite},      // 14
      {"-10", kCream, text},      // 15
      {"-5", kCream, text},       // 16
      {"-1", kCream, text},       // 17
      {"+1", kCream, text},       // 18
      {"+5", kCream, text},       // 19
      {"-25", kCream, text},      // 20
  }};
}();

// What applying a cell does to the score.
enum class ScoreEffectKind { AddDelta, ResetToZero, EndProgram };

struct ScoreEffect {
  ScoreEffectKind kind;
  double delta;  // AddDelta only
};

inline constexpr std::array<ScoreEffect, kCellCodeCount> kScoreEffects = [] {
  using enum ScoreEffectKind;
  return std::array<ScoreEffect, kCellCodeCount>{{
      {AddDelta, 1},    {AddDelta, -1},   {AddDelta, 5},   {AddDelta, -5},  {AddDelta, 10},  {AddDelta, -10},
      {AddDelta, 15},   {AddDelta, -15},  {AddDelta, 25},  {AddDelta, 500}, {AddDelta, 100}, {AddDelta, -200},
      {ResetToZero, 0}, {ResetToZero, 0}, {EndProgram, 0}, {AddDelta, -10}, {AddDelta, -5},  {AddDelta, -1},
      {AddDelta, 1},    {AddDelta, 5},    {AddDelta, -25},
  }};
}();

// Codes by what they show, for the places that need a particular one.
inline constexpr CellCode kMinusFiveCode = 3;
inline constexpr CellCode kPlusTenCode = 4;
inline constexpr CellCode kTreasureCode = 9;  // "T"
inline constexpr CellCode kZeroCode = 12;     // "Z"
inline constexpr CellCode kEndCode = 14;
inline constexpr CellCode kPlusOneCode = 18;
static_assert(kCellStyles[kMinusFiveCode].caption == "-5" && kCellStyles[kPlusTenCode].caption == "+10" &&
              kCellStyles[kTreasureCode].caption == "T" && kCellStyles[kZeroCode].caption == "Z" &&
              kCellStyles[kEndCode].caption == "End" &&
              kCellStyles[kPlusOneCode].caption == "+1");

}  // namespace tavrilo
