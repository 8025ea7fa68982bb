#pragma once

// A real X server of the test's own, and the desktop's hands on it: real X
// input through xdotool, and what a window manager would send or see.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _XDisplay;

namespace tavrilo::testing {

// Xvfb on the first free display of :101..:129, stopped with the object.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":101"

  // The display goes away at once, as when the X server dies.
  void Kill();

 private:
  bool TryStart(int number);

  pid_t pid_ = -1;
  std::string display_;
};

struct WindowOnScreen {
  unsigned long id = 0;
  int x = 0;  // the client area's top-left corner on the screen
  int y = 0;
};

class XDesktop {
 public:
  explicit XDesktop(std::string display);
  ~XDesktop();  // lets go of every key still held
  // The server is about to go: the connection is closed while it still can
  // be, since Xlib ends the process on any use of a dead one, and nothing
  // more is sent.
  void ForgetServer();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  std::optional<WindowOnScreen> WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout);
  std::optional<WindowOnScreen> WaitForWindowNamed(const std::string& title,
                                                   std::chrono::milliseconds timeout);
  bool IsWindowNamedShown(const std::string& title);
  bool WaitUntilNoWindowNamed(const std::string& title, std::chrono::milliseconds timeout);
  std::string Title(const WindowOnScreen& window);

  bool ClickAt(int x, int y);
  bool KeyDown(const std::string& key);
  bool KeyUp(const std::string& key);
  bool Key(const std::string& key);
  // Gives the window the keyboard, with the pointer over it.
  bool Focus(const WindowOnScreen& window);
  // Puts the window above the others, as clicking its title bar would.
  bool Raise(const WindowOnScreen& window);
  // What the close box of a window manager sends.
  bool RequestClose(const WindowOnScreen& window);

  // How often the window's title is set while act runs and for a while after.
  int TitleChangesDuring(const WindowOnScreen& window, const std::function<void()>& act,
                         std::chrono::milliseconds after);
  // Whether the title is set, by act or soon after it; returns at the first.
  bool TitleChangesAfter(const WindowOnScreen& window, const std::function<void()>& act,
                         std::chrono::milliseconds timeout);

 private:
  std::optional<std::string> XDoTool(const std::vector<std::string>& arguments, int timeoutMs = 10000);
  std::optional<WindowOnScreen> Located(const std::string& id);
  int CountTitleChanges(const WindowOnScreen& window, const std::function<void()>& act,
                        std::chrono::milliseconds wait, int enough);

  std::string display_;
  _XDisplay* connection_ = nullptr;
  bool serverGone_ = false;
  std::set<std::string> held_;
};

}  // namespace tavrilo::testing
