#include "random.h"

namespace tavrilo {

namespace {
constexpr int kDiscardedBits = 40;          // keep the top 24 bits of 64
constexpr float kUnitScale = 1.0F / 16777216.0F;  // 2^-24
}  // namespace

float GameRandom::Next() {
  const auto top24 = static_cast<float>(engine_() >> kDiscardedBits);
  return top24 * kUnitScale;
}

}  // namespace tavrilo
