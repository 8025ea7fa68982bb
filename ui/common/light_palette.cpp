#include "light_palette.h"

#include <array>

namespace tavrilo {

namespace {

constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
constexpr std::uint32_t kChannelMask = 0xFF;

// The standard light system colours, as 0x00BBGGRR, by system colour index.
// Window frames are black, as in the classic light scheme: the cells' flat
// borders have always been drawn black.
constexpr std::array<std::uint32_t, 31> kLightSystemColours = {
    0x00C8C8C8,  // 0x00 scroll bar
    0x00000000,  // 0x01 desktop
    0x00D1B499,  // 0x02 active title bar
    0x00DBCDBF,  // 0x03 inactive title bar
    0x00F0F0F0,  // 0x04 menu
    0x00FFFFFF,  // 0x05 window background
    0x00000000,  // 0x06 window frame
    0x00000000,  // 0x07 menu text
    0x00000000,  // 0x08 window text
    0x00000000,  // 0x09 title bar text
    0x00B4B4B4,  // 0x0A active border
    0x00FCF7F4,  // 0x0B inactive border
    0x00ABABAB,  // 0x0C application workspace
    0x00FF9933,  // 0x0D selection
    0x00FFFFFF,  // 0x0E selected text
    0x00F0F0F0,  // 0x0F button face
    0x00A0A0A0,  // 0x10 button shadow
    0x006D6D6D,  // 0x11 disabled text
    0x00000000,  // 0x12 button text
    0x00000000,  // 0x13 inactive title bar text
    0x00FFFFFF,  // 0x14 button highlight
    0x00696969,  // 0x15 3-D dark shadow
    0x00E3E3E3,  // 0x16 3-D light
    0x00000000,  // 0x17 tooltip text
    0x00E1FFFF,  // 0x18 tooltip background
    0x00000000,  // 0x19 unused
    0x00CC6600,  // 0x1A hot-tracked item
    0x00EAD1B9,  // 0x1B active title bar gradient
    0x00F2E4D7,  // 0x1C inactive title bar gradient
    0x00FF9933,  // 0x1D menu highlight
    0x00F0F0F0,  // 0x1E menu bar
};

}  // namespace

QColor FromBlueGreenRed(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & kChannelMask),
                static_cast<int>((colour >> kGreenShift) & kChannelMask),
                static_cast<int>((colour >> kBlueShift) & kChannelMask));
}

QColor LightSystemColour(std::uint32_t index) {
  return index < kLightSystemColours.size() ? FromBlueGreenRed(kLightSystemColours[index])
                                            : LightSystemColour(SystemColourIndex::kWindowText);
}

QPalette LightPalette() {
  const QColor buttonFace = LightSystemColour(SystemColourIndex::kButtonFace);
  QPalette palette(buttonFace);
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
    palette.setColor(role, buttonFace);
  palette.setColor(QPalette::WindowText, LightSystemColour(SystemColourIndex::kWindowText));
  palette.setColor(QPalette::ButtonText, LightSystemColour(SystemColourIndex::kButtonText));
  return palette;
}

}  // namespace tavrilo
