#pragma once

// An X server of the test's own: Xvfb, which picks a free display number
// itself and names it on -displayfd once it accepts clients, so tests never
// choose numbers, scan ranges or look at lock files.

#include <sys/types.h>

#include <map>
#include <string>

namespace tavrilo::testing {

// The session bus of every program on a test's display: a socket nobody
// listens on. With no bus address at all, the D-Bus library forks to start
// a bus for the display, and Qt's accessibility asks for the bus before the
// first window shows; a program built with AddressSanitizer can hang for
// good in that fork (the child waits on an allocator lock that another
// thread held), and its window never comes.
inline constexpr char kNoSessionBus[] = "unix:path=/nonexistent/tavrilo-test-session-bus";

class XServer {
 public:
  XServer();  // on failure running() is false and failure() says why
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":7"
  const std::string& failure() const { return failure_; }
  pid_t pid() const { return pid_; }  // to read the server's own CPU time
  // DISPLAY and DBUS_SESSION_BUS_ADDRESS for a program on this display.
  std::map<std::string, std::string> ProgramEnvironment() const;

  // The display goes away at once, as when the X server dies.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string failure_;
};

// For a test that shows windows of its own: this process's Qt draws on the
// server (its environment, and the X platform whatever the caller's was).
// False, with why on stderr, when the server did not start. Call it before
// the QApplication exists.
bool ShowThisProcessOn(const XServer& server);

}  // namespace tavrilo::testing
