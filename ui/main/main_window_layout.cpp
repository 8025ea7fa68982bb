#include "main_window_layout.h"

#include "game/game_state.h"
#include "twips.h"

namespace tavrilo {

namespace {

constexpr TwipsRect kClientArea{2430, 1590, 8505, 3600};
constexpr TwipsRect kFrame1{2160, 1440, 5475, 1935};
constexpr TwipsRect kImage1{3600, 240, 2715, 660};
constexpr Colour kFrameBackColour = 0x009CB789;

// The level labels and the "WEB" label stand on the picture's tabs.
constexpr int kLevelLabelLeft = 600;
constexpr int kLevelLabelWidth = 855;
constexpr int kLevelLabelHeight = 255;
constexpr int kTallLevelLabelHeight = 315;                             // Label2
constexpr int kLevelLabelTops[] = {540, 900, 1260, 1680, 2040, 2400};  // Label1..Label6
constexpr TwipsRect kWebLink{720, 2760, 615, 255};

constexpr TwipsRect kTitle{660, 240, 3255, 255};
constexpr TwipsRect kScore{3900, 240, 1095, 255};
constexpr TwipsRect kStyleBuffer{5160, 2520, 135, 135};

constexpr int kTickBarLeft = 960;
constexpr int kTickBarTop = 1740;
constexpr int kTickSegmentPitch = 540;
constexpr int kTickSegmentWidth = 555;
constexpr int kTickSegmentHeight = 135;

// One pixel wider and higher than their pitch, so neighbours share a border.
constexpr int kCellLeft = 660;
constexpr int kBottomCellTop = 1440;
constexpr int kCellPitchAcross = 540;
constexpr int kCellPitchDown = 240;
constexpr int kCellWidth = 555;
constexpr int kCellHeight = 255;

LabelLook LevelLabel(const TwipsRect& rect) {
  return {LabelParent::Form1, rect.ToPixels(), false, false, true, LabelFont::Level};
}

LabelLook BorderedLabel(const TwipsRect& rect) {
  return {LabelParent::Frame1, rect.ToPixels(), true, true, true, LabelFont::Window};
}

LabelLook PlainLabel(const TwipsRect& rect) {
  return {LabelParent::Frame1, rect.ToPixels(), true, false, false, LabelFont::Window};
}

LabelLooks DesignedLabelLooks() {
  LabelLooks looks{};
  for (int n = kLevelHeadingLabel; n <= kBottomLevelLabel; ++n) {
    const int height = n == kTopLevelLabel ? kTallLevelLabelHeight : kLevelLabelHeight;
    looks[n] =
        LevelLabel({kLevelLabelLeft, kLevelLabelTops[n - kLevelHeadingLabel], kLevelLabelWidth, height});
  }
  looks[kWebLinkLabel] = LevelLabel(kWebLink);

  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kShownColumns; ++col) {
      looks[CellLabelNumber(col, row)] =
          BorderedLabel({kCellLeft + kCellPitchAcross * col, kBottomCellTop - kCellPitchDown * row,
                         kCellWidth, kCellHeight});
    }
  }
  looks[kTitleLabel] = BorderedLabel(kTitle);
  looks[kScoreLabel] = BorderedLabel(kScore);
  for (int n = kFirstTickBarLabel; n <= kLastTickBarLabel; ++n) {
    const int left = kTickBarLeft + kTickSegmentPitch * (n - kFirstTickBarLabel);
    looks[n] = PlainLabel({left, kTickBarTop, kTickSegmentWidth, kTickSegmentHeight});
  }
  looks[kStyleBufferLabel] = PlainLabel(kStyleBuffer);
  return looks;
}

}  // namespace

const LabelLooks& Form1LabelLooks() {
  static const LabelLooks looks = DesignedLabelLooks();
  return looks;
}

const Form1Look& Form1WindowLook() {
  static const Form1Look look{kClientArea.ToPixels(), kFrame1.ToPixels(), kFrameBackColour, kWindowTextColour,
                              kImage1.ToPixels()};
  return look;
}

}  // namespace tavrilo
