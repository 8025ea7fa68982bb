#pragma once

// One thing a player, a desktop or the machine does to the main window.

#include <QPoint>
#include <QSize>
#include <Qt>
#include <string>
#include <vector>

namespace tavrilo::testing {

// A key of the keyboard, with the name the replay tool knows it by.
struct StormKey {
  Qt::Key key;
  const char* scriptName;  // "left", "right" or "other"
  const char* text;
};

struct StormAct {
  enum class Kind {
    Click,                // a button pressed at one point, released at another
    KeyPress,             // a key goes down, into whichever window has the keyboard
    KeyRepeat,            // a held key repeats: X sends a release and a press, both flagged
    KeyRelease,           // a key comes up
    FocusOtherWindow,     // another application's window takes the keyboard
    FocusMainWindow,      // the main window gets the keyboard back
    Tick,                 // the game clock fires, faster than real time
    WaitForRealTick,      // the real timer fires while the event loop runs
    FrameClickAtDueTick,  // a click on the frame arrives just as the real timer is due
    Resize,               // the window manager resizes the window
    HideAndShow,          // the window goes away (another workspace) and comes back,
                          // the keyboard going elsewhere meanwhile or not
    ChangePalette,        // the desktop's colour theme changes
    Idle,                 // the event loop runs: paints, and real ticks that are due
  };

  Kind kind = Kind::Idle;
  QPoint press;  // Click, in the window
  QPoint release;
  Qt::MouseButton button = Qt::LeftButton;
  int clicks = 1;  // 2: a double click
  int key = 0;     // index into StormKeys()
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  bool keyboardStays = false;  // HideAndShow
  QSize size;                  // Resize
  int paletteSeed = 0;
};

const char* NameOf(StormAct::Kind kind);

inline StormAct ActOf(StormAct::Kind kind) {
  StormAct act;
  act.kind = kind;
  return act;
}

// What an act amounts to in the replay tool's words.
using ScriptLines = std::vector<std::string>;

const std::vector<StormKey>& StormKeys();

}  // namespace tavrilo::testing
