#pragma once

// Looking at and acting on the windows of an X display from outside, the way
// a person (or a window manager acting for one) would.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace tavrilo::test {

struct ShownWindow {
  unsigned long id;
  int x;  // the client area on the screen
  int y;
  int width;
  int height;
};

class XWindows {
 public:
  explicit XWindows(const std::string& display);
  ~XWindows();
  XWindows(const XWindows&) = delete;
  XWindows& operator=(const XWindows&) = delete;

  // The mapped top-level window with this title, if there is one.
  std::optional<ShownWindow> FindShown(const std::string& title);
  std::optional<ShownWindow> WaitForShown(const std::string& title,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(20));
  bool WaitUntilNotShown(const std::string& title,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));
  int CountShown(const std::string& title);
  // The mapped top-level window that this process says is its own.
  std::optional<ShownWindow> WaitForShownOfProcess(
      int pid, std::chrono::milliseconds timeout = std::chrono::seconds(20));
  std::string Title(const ShownWindow& window);
  // The window's pixels as the X server holds them, to compare.
  std::string Pixels(const ShownWindow& window);

  // What a window manager sends when the user clicks the close box.
  void RequestClose(const ShownWindow& window);

  // A real left click through the X server, pressed and released.
  void ClickAt(int x, int y);

 private:
  const std::string display_;
  std::vector<ShownWindow> AllShown(const std::string& title);
  std::vector<ShownWindow> AllShownOfProcess(int pid);

  _XDisplay* connection_;
};

}  // namespace tavrilo::test
