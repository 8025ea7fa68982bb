#pragma once

// Chromium keeps a certificate store under the home folder and creates it on
// the first secure page. The helper's browser gets a home of its own instead:
// a private folder in the temporary folder, removed when the helper ends
// (or, when the helper was killed, by the next one, which knows it by a lock
// that only a living helper holds).
// What the desktop's programs read from the user's home (settings, fonts,
// the X server's key) is still found there.

#include <QTemporaryDir>

namespace tavrilo {

class BrowserHome {
 public:
  // Call before QApplication, while the process has one thread.
  BrowserHome();
  ~BrowserHome();
  BrowserHome(const BrowserHome&) = delete;
  BrowserHome& operator=(const BrowserHome&) = delete;

  // For an exit that skips destructors.
  void Remove() { folder_.remove(); }
  // Qt ends a program whose display went away (the X server ends with the
  // session) with exit(), which skips main's destructors: the home goes at
  // exit then too. Call once, after QApplication connected, so that it goes
  // before whatever Qt tears down at exit.
  void RemoveAtExit() const;

 private:
  QTemporaryDir folder_;
  // Held until the process ends, whichever way it ends: never closed.
  int ownerLock_ = -1;
  QByteArray usersHome_;
};

}  // namespace tavrilo
