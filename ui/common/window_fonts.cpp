#include "window_fonts.h"

#include <QString>

namespace tavrilo {

namespace {

const QString kStandInFamily = QStringLiteral("Liberation Sans");

// Fixed rendering options, so that the text looks alike whatever the
// desktop's font settings are.
QFont StandInFont(int pixelSize) {
  QFont font(kStandInFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  return font;
}

}  // namespace

QFont WindowFont() { return StandInFont(kWindowFontPixels); }
QFont LevelFont() { return StandInFont(kLevelFontPixels); }

}  // namespace tavrilo
