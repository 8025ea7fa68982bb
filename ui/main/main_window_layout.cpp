#include "main_window_layout.h"

#include "game/game_fields.h"
#include "game/scene.h"
#include "twips.h"

namespace tavrilo {

namespace {

constexpr TwipsRect kClientArea{2430, 1590, 8505, 3600};
constexpr TwipsRect kBoardFrame{2160, 1440, 5475, 1935};
constexpr TwipsRect kLogo{3600, 240, 2715, 660};
constexpr Colour kFrameBackColour = 0x009CB789;

// The level labels and the "WEB" label stand on the picture's tabs.
constexpr int kLevelLabelLeft = 600;
constexpr int kLevelLabelWidth = 855;
constexpr int kLevelLabelHeight = 255;
constexpr int kTallLevelLabelHeight = 315;  // the top level number
constexpr int kLevelHeadingTop = 540;
constexpr int kLevelNumberTops[] = {900, 1260, 1680, 2040, 2400};  // from the top
constexpr TwipsRect kWebLink{720, 2760, 615, 255};

constexpr TwipsRect kTitle{660, 240, 3255, 255};
constexpr TwipsRect kScore{3900, 240, 1095, 255};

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

constexpr Colour kTitleBackColour = 0x008080FF;
constexpr Colour kScoreBackColour = 0x000080FF;
constexpr Colour kFirstTickSegmentColour = 0x000000C0;
constexpr Colour kTickSegmentColour = 0x008080FF;

// Where a label lies and how it is drawn; the designed caption and colours
// are the defaults until WithText gives others.
LabelLook Laid(LabelPlace place, LabelParent parent, const TwipsRect& rect, bool opaque, bool border,
               bool centred, LabelFont font) {
  LabelLook look{};
  look.place = place;
  look.parent = parent;
  look.geometry = rect.ToPixels();
  look.opaque = opaque;
  look.border = border;
  look.centred = centred;
  look.font = font;
  return look;
}

LabelLook LevelLabel(LabelPlace place, const TwipsRect& rect) {
  return Laid(place, LabelParent::MainWindow, rect, false, false, true, LabelFont::Level);
}

LabelLook BorderedLabel(LabelPlace place, const TwipsRect& rect) {
  return Laid(place, LabelParent::Frame, rect, true, true, true, LabelFont::Window);
}

LabelLook PlainLabel(LabelPlace place, const TwipsRect& rect) {
  return Laid(place, LabelParent::Frame, rect, true, false, false, LabelFont::Window);
}

LabelLook WithText(LabelLook look, std::string_view caption, Colour backColour, Colour foreColour) {
  look.caption = caption;
  look.backColour = backColour;
  look.foreColour = foreColour;
  return look;
}

std::vector<LabelLook> DesignedLabelLooks() {
  std::vector<LabelLook> looks;
  looks.push_back(WithText(LevelLabel({LabelRole::LevelHeading}, {kLevelLabelLeft, kLevelHeadingTop,
                                                                  kLevelLabelWidth, kLevelLabelHeight}),
                           "Level", kButtonFaceColour, kWindowTextColour));
  for (int fromTop = 0; fromTop < kLevelNumbers; ++fromTop) {
    const int height = fromTop == 0 ? kTallLevelLabelHeight : kLevelLabelHeight;
    looks.push_back(
        WithText(LevelLabel({LabelRole::LevelNumber, fromTop},
                            {kLevelLabelLeft, kLevelNumberTops[fromTop], kLevelLabelWidth, height}),
                 "", kButtonFaceColour, kWindowTextColour));
  }
  for (int row = 0; row < kShownRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      looks.push_back(BorderedLabel(
          CellPlace(col, row), {kCellLeft + kCellPitchAcross * col, kBottomCellTop - kCellPitchDown * row,
                                kCellWidth, kCellHeight}));
    }
  }
  looks.push_back(
      WithText(BorderedLabel({LabelRole::Title}, kTitle), "Quennox", kTitleBackColour, kWindowTextColour));
  looks.push_back(
      WithText(BorderedLabel({LabelRole::Score}, kScore), "", kScoreBackColour, kWindowTextColour));
  for (int segment = 0; segment < kTickSegments; ++segment) {
    const int left = kTickBarLeft + kTickSegmentPitch * segment;
    looks.push_back(WithText(PlainLabel({LabelRole::TickSegment, segment},
                                        {left, kTickBarTop, kTickSegmentWidth, kTickSegmentHeight}),
                             "", segment == 0 ? kFirstTickSegmentColour : kTickSegmentColour,
                             kButtonTextColour));
  }
  looks.push_back(
      WithText(LevelLabel({LabelRole::WebLink}, kWebLink), "WEB", kButtonFaceColour, kButtonTextColour));
  return looks;
}

}  // namespace

const std::vector<LabelLook>& MainWindowLabelLooks() {
  static const std::vector<LabelLook> looks = DesignedLabelLooks();
  return looks;
}

const MainWindowLook& MainWindowDesign() {
  static const MainWindowLook look{kClientArea.ToPixels(), kBoardFrame.ToPixels(), kFrameBackColour,
                                   kWindowTextColour, kLogo.ToPixels()};
  return look;
}

}  // namespace tavrilo
