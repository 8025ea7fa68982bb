#pragma once

// A Weston compositor of the test's own on its headless backend, with the
// test input module: a seat whose clicks and keys enter Weston as a real
// device's would, and a list of the windows on its desktop.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <vector>

namespace tavrilo::testing {

struct WaylandWindow {
  int x = 0;  // the window's surface, decorations and all, on the desktop
  int y = 0;
  int width = 0;
  int height = 0;
  QString appId;
  QString title;
};

class WestonSession {
 public:
  WestonSession();
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // Empty once the compositor runs and its input module answers; else why not.
  QString StartError() const { return startError_; }

  // What a client of this compositor needs, and nothing of any X display.
  QProcessEnvironment ClientEnvironment() const;

  std::vector<WaylandWindow> Windows();
  // The first window with this title, waiting for it up to the deadline.
  std::optional<WaylandWindow> WaitForWindow(const QString& title, std::chrono::milliseconds deadline);
  // Whether no window has this title any more, waiting up to the deadline.
  bool WaitForNoWindow(const QString& title, std::chrono::milliseconds deadline);

  bool Click(int x, int y);
  // Presses and releases the key with this evdev code (linux/input-event-codes.h).
  bool PressKey(unsigned code);
  // The colour Weston last drew at this place of the desktop, as 0xRRGGBB.
  std::optional<unsigned> Pixel(int x, int y);
  QString Log() const;

 private:
  bool Send(const QByteArray& command);
  std::optional<QByteArray> ReadLine();

  QTemporaryDir runtimeDir_;
  QProcess weston_;
  int control_ = -1;
  QByteArray pending_;
  QString startError_;
};

}  // namespace tavrilo::testing
