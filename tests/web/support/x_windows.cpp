#include "tests/web/support/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace tavrilo::test {

namespace {

constexpr auto kPollPause = std::chrono::milliseconds(20);

// Windows come and go while we look at them; a vanished one is no failure.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

std::string WindowTitle(Display* display, Window window) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return {};
  std::string title(name);
  XFree(name);
  return title;
}

// A loaded X server can turn a connection away for a moment.
Display* Connect(const std::string& display) {
  constexpr int kAttempts = 50;
  constexpr auto kPause = std::chrono::milliseconds(100);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (Display* connection = XOpenDisplay(display.c_str())) return connection;
    std::this_thread::sleep_for(kPause);
  }
  return nullptr;
}

}  // namespace

XWindows::XWindows(const std::string& display) : display_(display), connection_(Connect(display)) {
  if (!connection_) throw std::runtime_error("cannot open X display " + display);
  XSetErrorHandler(IgnoreXError);
}

XWindows::~XWindows() { XCloseDisplay(connection_); }

std::vector<ShownWindow> XWindows::AllShown(const std::string& title) {
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  XSync(connection_, False);
  std::vector<ShownWindow> shown;
  if (!XQueryTree(connection_, DefaultRootWindow(connection_), &rootReturn, &parent, &children, &count))
    return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(connection_, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowTitle(connection_, children[i]) == title)
      shown.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height});
  }
  if (children) XFree(children);
  return shown;
}

std::vector<ShownWindow> XWindows::AllShownOfProcess(int pid) {
  Window rootReturn, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  XSync(connection_, False);
  std::vector<ShownWindow> shown;
  if (!XQueryTree(connection_, DefaultRootWindow(connection_), &rootReturn, &parent, &children, &count))
    return shown;
  const Atom pidAtom = XInternAtom(connection_, "_NET_WM_PID", False);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection_, children[i], &attributes) || attributes.map_state != IsViewable)
      continue;
    Atom type;
    int format;
    unsigned long items, remaining;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(connection_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &value) == Success &&
        value && items == 1 && *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(pid))
      shown.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height});
    if (value) XFree(value);
  }
  if (children) XFree(children);
  return shown;
}

std::optional<ShownWindow> XWindows::WaitForShownOfProcess(int pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto shown = AllShownOfProcess(pid); !shown.empty()) return shown.front();
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollPause);
  }
}

std::string XWindows::Title(const ShownWindow& window) { return WindowTitle(connection_, window.id); }

std::string XWindows::Pixels(const ShownWindow& window) {
  XImage* image = XGetImage(connection_, window.id, 0, 0, unsigned(window.width), unsigned(window.height),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::string pixels(image->data, std::size_t(image->bytes_per_line) * std::size_t(image->height));
  XDestroyImage(image);
  return pixels;
}

std::optional<ShownWindow> XWindows::FindShown(const std::string& title) {
  const auto shown = AllShown(title);
  if (shown.empty()) return std::nullopt;
  return shown.front();
}

int XWindows::CountShown(const std::string& title) { return int(AllShown(title).size()); }

std::optional<ShownWindow> XWindows::WaitForShown(const std::string& title,
                                                  std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto window = FindShown(title)) return window;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollPause);
  }
}

bool XWindows::WaitUntilNotShown(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (FindShown(title)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollPause);
  }
  return true;
}

void XWindows::RequestClose(const ShownWindow& window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(connection_, window.id, False, NoEventMask, &event);
  XFlush(connection_);
}

void XWindows::ClickAt(int x, int y) {
  const std::string command = "DISPLAY=" + display_ + " xdotool mousemove " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + command);
}

}  // namespace tavrilo::test
