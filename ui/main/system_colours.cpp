#include "system_colours.h"

namespace tavrilo {

namespace {

constexpr Colour kSystemColourIndexMask = 0xFF;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
constexpr Colour kChannelMask = 0xFF;

// Indices of the system colours the window uses, with the palette roles
// that play their part.
constexpr Colour kWindowFrameIndex = 0x06;
constexpr Colour kWindowTextIndex = 0x08;
constexpr Colour kButtonFaceIndex = 0x0F;
constexpr Colour kButtonTextIndex = 0x12;

QPalette::ColorRole SystemColourRole(Colour index) {
  switch (index) {
    case kButtonFaceIndex:
      return QPalette::Button;
    case kButtonTextIndex:
      return QPalette::ButtonText;
    case kWindowFrameIndex:
    case kWindowTextIndex:
    default:
      return QPalette::WindowText;
  }
}

}  // namespace

QColor ResolveColour(Colour colour, const QPalette& palette) {
  if (IsSystemColour(colour)) return palette.color(SystemColourRole(colour & kSystemColourIndexMask));
  return QColor(static_cast<int>(colour & kChannelMask),
                static_cast<int>((colour >> kGreenShift) & kChannelMask),
                static_cast<int>((colour >> kBlueShift) & kChannelMask));
}

}  // namespace tavrilo
