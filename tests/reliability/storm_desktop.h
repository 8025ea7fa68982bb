#pragma once

// The desktop around the main window during a storm: a pointer, a keyboard,
// another application's window that can take the keyboard, a window manager
// and a colour theme. Input goes in through the window system's entry points,
// as the platform delivers it, so Qt routes every click and key itself.

#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <set>
#include <string>

#include "storm_act.h"
#include "ui/main/main_window.h"

namespace tavrilo::testing {

class StormDesktop {
 public:
  explicit StormDesktop(QWidget& otherWindow);

  // A new game's window; onTick runs after the window has handled each tick
  // of its clock, real or not.
  void Attach(MainWindow& window, std::function<void()> onTick);

  // What the act amounts to in the replay tool's words, as the desktop
  // stands now. Ticks are not among them: they are seen as they come.
  ScriptLines LinesFor(const StormAct& act) const;

  // Delivers the act; returns what went wrong with the desktop itself, or "".
  std::string Perform(const StormAct& act);

  bool MainWindowHasKeyboard() const;
  bool IsHeld(int key) const { return held_.count(key) != 0; }
  const std::set<int>& heldKeys() const { return held_; }
  // The control that a press at this point of the window lands on.
  QWidget* ControlAt(QPoint point) const;

  long inputEventsDelivered() const { return inputEvents_; }
  long fastTicks() const { return fastTicks_; }
  long realTicks() const { return ticksSeen_ - fastTicks_; }

 private:
  void SendClicks(const StormAct& act);
  void SendKey(QWindow* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat);
  // The clock keeps running while the desktop acts, so a scroll in the midst
  // of an act may end the game, and with it the program: nothing is brought
  // back, and no keyboard moved to it, after that.
  bool ProgramEnded() const;
  std::string MoveKeyboardTo(QWidget& window);
  std::string WaitForATick(int waitMs);

  MainWindow* window_ = nullptr;
  QWidget& other_;
  QPalette originalPalette_;
  std::set<int> held_;
  unsigned long timestamp_ = 0;
  long ticksSeen_ = 0;
  long inputEvents_ = 0;
  long fastTicks_ = 0;
};

}  // namespace tavrilo::testing
