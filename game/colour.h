#pragma once

#include <cstdint>

namespace tavrilo {

// A colour as the game names it: 0x00BBGGRR, or a system colour
// 0x800000nn that the view resolves to a fixed light colour when it paints.
using Colour = std::uint32_t;

inline constexpr Colour kWindowTextColour = 0x80000008;
inline constexpr Colour kButtonFaceColour = 0x8000000F;
inline constexpr Colour kButtonTextColour = 0x80000012;

// Marks the bottom cell under the cursor.
inline constexpr Colour kHighlightColour = 0x00FF0000;

inline constexpr bool IsSystemColour(Colour colour) { return (colour & 0x80000000U) != 0; }

}  // namespace tavrilo
