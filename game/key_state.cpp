#include "key_state.h"

namespace tavrilo {

namespace {
// What the platform's query reports: the high bit while down, the low bit
// when pressed since the previous query.
constexpr std::uint16_t kDownBit = 0x8000;
constexpr std::uint16_t kPressedSinceBit = 0x0001;
}  // namespace

KeyStateQuery::Key* KeyStateQuery::Find(int virtualKey) {
  if (virtualKey == kVirtualKeyLeft) return &left_;
  if (virtualKey == kVirtualKeyRight) return &right_;
  return nullptr;
}

void KeyStateQuery::Press(int virtualKey) {
  if (Key* key = Find(virtualKey)) {
    key->down = true;
    key->pressedSinceQuery = true;
  }
}

void KeyStateQuery::Release(int virtualKey) {
  if (Key* key = Find(virtualKey)) key->down = false;
}

void KeyStateQuery::ReleaseAll() {
  left_.down = false;
  right_.down = false;
}

std::int16_t KeyStateQuery::Query(int virtualKey) {
  Key* key = Find(virtualKey);
  if (key == nullptr) return 0;
  std::uint16_t state = 0;
  if (key->down) state |= kDownBit;
  if (key->pressedSinceQuery) state |= kPressedSinceBit;
  key->pressedSinceQuery = false;
  return static_cast<std::int16_t>(state);
}

}  // namespace tavrilo
