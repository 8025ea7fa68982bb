#pragma once

#include <random>

namespace tavrilo {

// The game's pseudo-random sequence. It is never seeded, so every run deals
// the same start board and the same incoming rows, on every compiler.
class GameRandom {
 public:
  // The next value, uniform in [0, 1), with single precision.
  float Next();

  bool operator==(const GameRandom&) const = default;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tavrilo
