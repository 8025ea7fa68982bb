#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tavrilo {

// Both windows paint in fixed light system colours. The artwork and the
// cells are light, so the desktop's colour theme has no say: dark theme text
// on cream cells, or light text on a light border, could not be read.

// System colours by index, as in the colour values 0x800000nn.
enum class SystemColourIndex : std::uint8_t {
  kWindowText = 0x08,
  kButtonFace = 0x0F,
  kButtonText = 0x12,
};

// A system colour by its index; one with no standard colour is painted as
// window text.
QColor LightSystemColour(std::uint32_t index);
inline QColor LightSystemColour(SystemColourIndex index) {
  return LightSystemColour(static_cast<std::uint32_t>(index));
}

// A colour held as 0x00BBGGRR.
QColor FromBlueGreenRed(std::uint32_t colour);

// A window's plain controls in those colours: button text on button face.
QPalette LightPalette();

}  // namespace tavrilo
