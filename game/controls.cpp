#include "controls.h"

#include <array>
#include <string_view>

#include "cell_codes.h"

namespace tavrilo {

namespace {

constexpr std::int32_t kDesignedInterval = 500;
constexpr Colour kTitleBackColour = 0x008080FF;
constexpr Colour kScoreBackColour = 0x000080FF;
constexpr Colour kFirstTickSegmentColour = 0x000000C0;
constexpr Colour kTickSegmentColour = 0x008080FF;

// The cell labels as designed, top row first. The Load handler redraws all
// of them before the window is first shown.
constexpr std::string_view kDesignedCells[kShownRows][kShownColumns] = {
    {"-10", "+1", "-10", "+1", "B", "P", "+1", "+25"},
    {"+1", "P", "+1", "+1", "+1", "+1", "End", "+1"},
    {"Z", "+1", "+1", "End", "-15", "-1", "Z", "-10"},
    {"B", "T", "-1", "+1", "+1", "-10", "+1", "+1"},
    {"+1", "-10", "T", "P", "B", "Z", "+5", "+20"},
};

// A designed cell looks like the code that shows its caption; the "+20",
// which no code shows, like any number. Looked up once, by the compiler.
constexpr auto kDesignedLooks = [] {
  std::array<std::array<CellCodeEntry, kShownColumns>, kShownRows> looks{};
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) looks[row][col] = EntryShowing(kDesignedCells[row][col]);
  }
  return looks;
}();

LabelControl DesignedCell(int col, int row) {
  const CellCodeEntry& look = kDesignedLooks[kShownRows - 1 - row][col];
  return {std::string(look.caption), look.backColour, look.foreColour, true};
}

}  // namespace

Form1Controls Form1Controls::Designed() {
  Form1Controls controls;
  auto& label = controls.Label;

  label[kLevelHeadingLabel] = {"Level", kButtonFaceColour, kWindowTextColour, true};
  for (int n = kTopLevelLabel; n <= kBottomLevelLabel; ++n) {
    label[n] = {std::to_string(kBottomLevelLabel + 1 - n), kButtonFaceColour, kWindowTextColour, true};
  }
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      label[CellLabelNumber(col, row)] = DesignedCell(col, row);
    }
  }
  label[CellLabelNumber(1, 0)].backColour = kHighlightColour;

  label[kTitleLabel] = {"Quennox", kTitleBackColour, kWindowTextColour, true};
  label[kScoreLabel] = {"1000", kScoreBackColour, kWindowTextColour, true};
  label[kFirstTickBarLabel].backColour = kFirstTickSegmentColour;
  for (int n = kFirstTickBarLabel + 1; n <= kLastTickBarLabel; ++n) label[n].backColour = kTickSegmentColour;
  label[kWebLinkLabel].caption = "WEB";

  controls.Timer1 = {kDesignedInterval, false};
  controls.Frame1.caption = "Morvantel";
  controls.Form1.caption = "Tavrilo";
  return controls;
}

}  // namespace tavrilo
