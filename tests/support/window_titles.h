#pragma once

// The titles the game's windows show before anything is played.

namespace tavrilo::testing {

inline constexpr char kMainWindowTitle[] = "Tavrilo";
inline constexpr char kWebWindowTitle[] = "Morvantel Game";

}  // namespace tavrilo::testing
