#pragma once

// A Weston compositor of the test's own on its headless backend, with its
// Wayland socket in a runtime folder of its own, and the test input module
// (tests/wayland/weston_test_input.c): a seat whose clicks and keys enter
// Weston as a real device's would, and a list of the windows on its desktop.
// Every timeout is stretched (deadline.h).

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrilo::testing {

using namespace std::chrono_literals;

class ProcessGroup;

struct WestonWindow {
  int x = 0;  // the window's surface, decorations and all, on the desktop
  int y = 0;
  int width = 0;
  int height = 0;
  std::string appId;
  std::string title;
};

class WestonServer {
 public:
  // The weston program and the test input module to load into it.
  WestonServer(const std::string& weston, const std::string& testInputModule);
  ~WestonServer();
  WestonServer(const WestonServer&) = delete;
  WestonServer& operator=(const WestonServer&) = delete;

  // Once the compositor runs and its input module answers; else failure()
  // says why.
  bool running() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // The runtime folder, which goes with the server: a place for files of
  // the test's programs too.
  const std::string& runtimeDir() const { return runtimeDir_; }

  // What a client of this compositor needs set; take DISPLAY out too
  // (kNotForWaylandClients), so that nothing goes to an X display.
  std::map<std::string, std::string> ClientEnvironment() const;
  static inline const std::vector<std::string> kNotForWaylandClients = {"DISPLAY"};

  std::vector<WestonWindow> Windows();
  std::optional<WestonWindow> FindWindow(const std::string& title);
  std::optional<WestonWindow> WaitForWindow(const std::string& title,
                                            std::chrono::milliseconds timeout = 20s);
  bool WaitUntilNoWindow(const std::string& title, std::chrono::milliseconds timeout = 10s);

  bool Click(int x, int y);
  // Presses and releases the key with this evdev code (linux/input-event-codes.h).
  bool PressKey(unsigned code);
  // The colour Weston last drew at this place of the desktop, as 0xRRGGBB.
  std::optional<unsigned> Pixel(int x, int y);
  std::string Log() const;

 private:
  bool Send(const std::string& command);
  std::optional<std::string> ReadLine();

  std::string runtimeDir_;
  std::unique_ptr<ProcessGroup> weston_;
  int control_ = -1;
  std::string pending_;
  std::string failure_;
};

}  // namespace tavrilo::testing
