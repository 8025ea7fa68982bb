#pragma once

#include <QColor>

namespace tavrilo::art {

// The colours of the game's artwork. The light field's fill is the board
// frame's back colour, so the frame blends into the main panel.
namespace palette {
inline const QColor kGround{0, 0, 0};
inline const QColor kBodyGreen{0, 183, 140};
inline const QColor kBodyGreenLight{38, 204, 160};
inline const QColor kBodyGreenDeep{0, 158, 121};
inline const QColor kOutlineTeal{42, 92, 87};
inline const QColor kDividerLine{22, 56, 52};
inline const QColor kLightField{137, 183, 156};
inline const QColor kWebLightField{138, 179, 161};
inline const QColor kBevelLight{255, 255, 255, 80};
inline const QColor kBevelShade{0, 40, 30, 70};
inline const QColor kRecessShade{10, 50, 40, 120};
inline const QColor kShine{255, 255, 255, 110};
inline const QColor kDropShadow{0, 30, 24, 90};

inline const QColor kLetterFace{68, 171, 147};
inline const QColor kLetterFaceTop{92, 192, 166};
inline const QColor kLetterFaceBottom{58, 156, 134};
inline const QColor kLetterShadow{50, 111, 100};
inline const QColor kLetterHighlight{255, 255, 255, 90};

inline const QColor kIconWindow{255, 255, 255};
inline const QColor kIconWindowShade{236, 238, 240};
inline const QColor kIconTitleBar{0, 255, 255};
inline const QColor kIconTitleBarDeep{0, 206, 226};
inline const QColor kIconOutline{0, 0, 0};
inline const QColor kIconShadow{128, 128, 128};
}  // namespace palette

}  // namespace tavrilo::art
