#include "system_colours.h"

#include "ui/common/light_palette.h"

namespace tavrilo {

namespace {
constexpr Colour kSystemColourIndexMask = 0xFF;
}  // namespace

QColor ResolveColour(Colour colour) {
  return IsSystemColour(colour) ? LightSystemColour(colour & kSystemColourIndexMask)
                                : FromBlueGreenRed(colour);
}

}  // namespace tavrilo
