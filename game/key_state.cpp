#include "key_state.h"

namespace tavrilo {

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

bool KeyStateQuery::IsDownOrWasPressed(int virtualKey) {
  Key* key = Find(virtualKey);
  if (key == nullptr) return false;
  const bool pressed = key->down || key->pressedSinceQuery;
  key->pressedSinceQuery = false;
  return pressed;
}

}  // namespace tavrilo
