#pragma once

// The desktop's hands on an X display: finding shown windows, real X input
// through xdotool, and what a window manager would send or see.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct _XDisplay;

namespace tavrilo::testing {

using namespace std::chrono_literals;

struct WindowOnScreen {
  unsigned long id = 0;
  int x = 0;  // the client area on the screen
  int y = 0;
  int width = 0;
  int height = 0;
};

// The colour (0xRRGGBB) at a point of a window's client area in the pixels
// XDesktop::Pixels gave; 0 outside them.
unsigned PixelColourAt(const std::string& pixels, const WindowOnScreen& window, int x, int y);

class XDesktop {
 public:
  explicit XDesktop(std::string display);  // a failed connection makes every call fail
  ~XDesktop();                             // lets go of every key still held
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  const std::string& display() const { return display_; }
  bool connected() const { return connection_ != nullptr; }
  // The server is about to go: the connection is closed while it still can
  // be, since Xlib ends the process on any use of a dead one, and nothing
  // more is sent.
  void ForgetServer();

  // Shown (mapped) top-level windows. Every timeout is stretched (deadline.h).
  std::optional<WindowOnScreen> FindWindowNamed(const std::string& title);
  int CountWindowsNamed(const std::string& title);
  bool IsWindowNamedShown(const std::string& title) { return FindWindowNamed(title).has_value(); }
  std::optional<WindowOnScreen> WaitForWindowNamed(const std::string& title,
                                                   std::chrono::milliseconds timeout = 20s);
  bool WaitUntilNoWindowNamed(const std::string& title, std::chrono::milliseconds timeout = 10s);
  // The window that the process says (_NET_WM_PID) is its own.
  std::optional<WindowOnScreen> WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout = 20s);
  std::string Title(const WindowOnScreen& window);
  // The window's pixels as the X server holds them, to compare.
  std::string Pixels(const WindowOnScreen& window);
  // Until two looks in a row show the same, not blank, picture.
  bool WaitUntilPainted(const WindowOnScreen& window, std::chrono::milliseconds timeout = 10s);

  bool ClickAt(int x, int y);
  bool KeyDown(const std::string& key);
  bool KeyUp(const std::string& key);
  bool Key(const std::string& key);
  // Gives the window the keyboard, with the pointer over it.
  bool Focus(const WindowOnScreen& window);
  // Puts the window above the others, as clicking its title bar would.
  bool Raise(const WindowOnScreen& window);
  // What the close box of a window manager sends: WM_DELETE_WINDOW.
  bool RequestClose(const WindowOnScreen& window);

  // How often the window's title is set while act runs and for a while after.
  int TitleChangesDuring(const WindowOnScreen& window, const std::function<void()>& act,
                         std::chrono::milliseconds after);
  // Whether the title is set, by act or within the (stretched) timeout after
  // it; returns at the first change.
  bool TitleChangesAfter(const WindowOnScreen& window, const std::function<void()>& act,
                         std::chrono::milliseconds timeout);

  // Any other xdotool command; its standard output, or nothing on failure.
  std::optional<std::string> XDoTool(const std::vector<std::string>& arguments,
                                     std::chrono::milliseconds timeout = 10s);

 private:
  std::vector<WindowOnScreen> ShownWindows(const std::function<bool(unsigned long)>& wanted);
  int CountTitleChanges(const WindowOnScreen& window, const std::function<void()>& act,
                        std::chrono::milliseconds wait, int enough);

  std::string display_;
  _XDisplay* connection_ = nullptr;
  bool serverGone_ = false;
  std::set<std::string> held_;
};

// What the close box of a window manager sends to a window: WM_DELETE_WINDOW,
// on any connection (XDesktop's, or a program's own Xlib display).
bool SendCloseRequest(_XDisplay* connection, unsigned long window);

// Runs an X client program on the display to its end: its standard output,
// or nothing if it failed or outran the (stretched) timeout.
std::optional<std::string> RunOnDisplay(const std::string& display, const std::vector<std::string>& arguments,
                                        std::chrono::milliseconds timeout = 10s);

}  // namespace tavrilo::testing
