#pragma once

namespace tavrilo {

inline constexpr int kVirtualKeyLeft = 0x25;
inline constexpr int kVirtualKeyRight = 0x27;

// Stands in for the platform's asynchronous key-state query: for the Left
// and Right arrows it remembers whether the key is down and whether it has
// gone down since that key was last queried. The window feeds it from real
// key events; other keys are not tracked.
class KeyStateQuery {
 public:
  void Press(int virtualKey);
  void Release(int virtualKey);
  // The keyboard went elsewhere while keys may still be held: no release
  // will come for them.
  void ReleaseAll();

  // Whether the key is down or was pressed since the previous query of it;
  // forgets that press.
  bool IsDownOrWasPressed(int virtualKey);

  bool operator==(const KeyStateQuery&) const = default;

 private:
  struct Key {
    bool down = false;
    bool pressedSinceQuery = false;
    bool operator==(const Key&) const = default;
  };
  Key* Find(int virtualKey);

  Key left_;
  Key right_;
};

}  // namespace tavrilo
