#include "x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <limits>
#include <thread>

#include "deadline.h"
#include "process_group.h"

namespace tavrilo::testing {

namespace {

constexpr auto kConnectTimeout = 5s;
constexpr auto kPaintLookInterval = 50ms;

// Windows come and go while we look at them; a vanished one is no failure.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Gives an empty string for a property that is missing, has another type or is not made of bytes,
// so callers cannot tell these cases apart.
std::string PropertyText(Display* connection, Window window, Atom property, Atom type) {
  Atom actualType;
  int format;
  unsigned long items, remaining;
  unsigned char* value = nullptr;
  std::string text;
  // The length 1024 counts 32-bit units, so at most 4096 bytes are read and longer text is cut.
  // For a property of another type Xlib still reports Success, but with zero items.
  if (XGetWindowProperty(connection, window, property, 0, 1024, False, type, &actualType, &format, &items,
                         &remaining, &value) == Success &&
      value && format == 8)
    text.assign(reinterpret_cast<const char*>(value), items);
  if (value) XFree(value);
  return text;
}

std::string TitleOf(Display* connection, Window window) {
  const std::string utf8 = PropertyText(connection, window, XInternAtom(connection, "_NET_WM_NAME", False),
                                        XInternAtom(connection, "UTF8_STRING", False));
  // The UTF-8 title wins; the older WM_NAME, which XFetchName reads, is asked only when it is
  // missing or empty.
  if (!utf8.empty()) return utf8;
  char* name = nullptr;
  if (!XFetchName(connection, window, &name) || !name) return {};
  std::string title(name);
  XFree(name);
  return title;
}

// Xlib hands out format 32 items as longs, eight bytes each on 64-bit Linux, hence the cast to
// unsigned long and not to a 32-bit type. A window without the property gives nullopt.
std::optional<unsigned long> PidOf(Display* connection, Window window) {
  Atom type;
  int format;
  unsigned long items, remaining;
  unsigned char* value = nullptr;
  std::optional<unsigned long> pid;
  if (XGetWindowProperty(connection, window, XInternAtom(connection, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &items, &remaining, &value) == Success &&
      value && items == 1 && format == 32)
    pid = *reinterpret_cast<unsigned long*>(value);
  if (value) XFree(value);
  return pid;
}

// A loaded X server can turn a connection away for a moment.
Display* Connect(const std::string& display) {
  Display* connection = nullptr;
  // Each failed XOpenDisplay leaves null in connection, so null is also what the caller gets when
  // the time runs out.
  WaitUntil("a connection to X display " + display, kConnectTimeout,
            [&] { return (connection = XOpenDisplay(display.c_str())) != nullptr; });
  return connection;
}

}  // namespace

// Connect reads the member display_, since the parameter has been moved from by then; display_
// must therefore stay declared before connection_. The error handler holds for the whole process,
// not just this connection, and replaces Xlib's default one, which would end the process at the
// first request for a vanished window.
XDesktop::XDesktop(std::string display) : display_(std::move(display)), connection_(Connect(display_)) {
  XSetErrorHandler(IgnoreXError);
}

XDesktop::~XDesktop() {
  if (serverGone_) return;
  // Loops over a copy because KeyUp erases from held_, which would invalidate the iterator of a
  // loop over the set itself.
  for (const std::string& key : std::set<std::string>(held_)) KeyUp(key);
  if (connection_) XCloseDisplay(connection_);
}

void XDesktop::ForgetServer() {
  serverGone_ = true;
  // Forgetting the held keys and setting connection_ to null leaves the destructor nothing to
  // release or to close twice.
  held_.clear();
  if (connection_) XCloseDisplay(connection_);
  connection_ = nullptr;
}

// Without a window manager every top-level window is a child of the root,
// and its position is its place on the screen.
std::vector<WindowOnScreen> XDesktop::ShownWindows(const std::function<bool(unsigned long)>& wanted) {
  std::vector<WindowOnScreen> shown;
  if (!connection_) return shown;
  Window root, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  XSync(connection_, False);
  if (!XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count))
    return shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // A child that vanished since XQueryTree makes the attribute call return zero and is skipped.
    // The filter runs last, so titles and process ids are fetched for viewable windows only.
    if (XGetWindowAttributes(connection_, children[i], &attributes) && attributes.map_state == IsViewable &&
        wanted(children[i]))
      shown.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height});
  }
  if (children) XFree(children);
  return shown;
}

std::optional<WindowOnScreen> XDesktop::FindWindowNamed(const std::string& title) {
  const auto shown = ShownWindows([&](unsigned long id) { return TitleOf(connection_, id) == title; });
  if (shown.empty()) return std::nullopt;
  // XQueryTree lists children from the bottom of the stack to the top, so of several windows with
  // the same title this is the lowest.
  return shown.front();
}

int XDesktop::CountWindowsNamed(const std::string& title) {
  return int(ShownWindows([&](unsigned long id) { return TitleOf(connection_, id) == title; }).size());
}

std::optional<WindowOnScreen> XDesktop::WaitForWindowNamed(const std::string& title,
                                                           std::chrono::milliseconds timeout) {
  std::optional<WindowOnScreen> found;
  WaitUntil("a window named \"" + title + "\" to show", timeout,
            [&] { return (found = FindWindowNamed(title)).has_value(); });
  return found;
}

bool XDesktop::WaitUntilNoWindowNamed(const std::string& title, std::chrono::milliseconds timeout) {
  return WaitUntil("the window named \"" + title + "\" to go", timeout,
                   [&] { return !IsWindowNamedShown(title); });
}

std::optional<WindowOnScreen> XDesktop::WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout) {
  std::optional<WindowOnScreen> found;
  WaitUntil("a window of process " + std::to_string(pid) + " to show", timeout, [&] {
    // An empty optional equals no number, so windows that name no process never match.
    const auto shown =
        ShownWindows([&](unsigned long id) { return PidOf(connection_, id) == unsigned(pid); });
    if (!shown.empty()) found = shown.front();
    return found.has_value();
  });
  return found;
}

std::string XDesktop::Title(const WindowOnScreen& window) {
  if (!connection_) return {};
  XSync(connection_, False);
  return TitleOf(connection_, window.id);
}

unsigned PixelColourAt(const std::string& pixels, const WindowOnScreen& window, int x, int y) {
  if (pixels.empty() || window.height <= 0 || x < 0 || y < 0) return 0;
  const std::size_t line = pixels.size() / std::size_t(window.height);
  const std::size_t at = std::size_t(y) * line + std::size_t(x) * 4;
  if (at + 3 > pixels.size()) return 0;
  const auto byte = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(pixels[at + i])); };
  return byte(2) << 16 | byte(1) << 8 | byte(0);
}

std::string XDesktop::Pixels(const WindowOnScreen& window) {
  if (!connection_) return {};
  // The server refuses an unmapped window or a rectangle reaching off the screen; the error is
  // ignored and the null image becomes an empty string.
  XImage* image = XGetImage(connection_, window.id, 0, 0, unsigned(window.width), unsigned(window.height),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::string pixels(image->data, std::size_t(image->bytes_per_line) * std::size_t(image->height));
  XDestroyImage(image);
  return pixels;
}

bool XDesktop::WaitUntilPainted(const WindowOnScreen& window, std::chrono::milliseconds timeout) {
  std::string previous;
  return WaitUntil("the window " + std::to_string(window.id) + " to be painted", timeout, [&] {
    std::string now = Pixels(window);
    // Blank means that every byte equals the first one, as in an all-zero picture. A failed
    // capture is an empty string and counts as blank too, so two failures in a row do not pass for
    // a settled window.
    const bool blank = now.find_first_not_of(now.empty() ? '\0' : now.front()) == std::string::npos;
    // With looks giving blank, A, B, B the fourth one settles. The first look never does, since
    // previous is still empty.
    const bool settled = !blank && now == previous;
    previous = std::move(now);
    if (!settled) std::this_thread::sleep_for(kPaintLookInterval);
    return settled;
  });
}

std::optional<std::string> XDesktop::XDoTool(const std::vector<std::string>& arguments,
                                             std::chrono::milliseconds timeout) {
  static const std::string xdotool = FoundOnPath("xdotool");
  std::vector<std::string> command = {xdotool};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunOnDisplay(display_, command, timeout);
}

bool XDesktop::ClickAt(int x, int y) {
  return XDoTool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}).has_value();
}

bool XDesktop::KeyDown(const std::string& key) {
  // Noted before the command runs, so the destructor releases the key even if xdotool pressed it
  // and then failed or ran out of time.
  held_.insert(key);
  return XDoTool({"keydown", key}).has_value();
}

bool XDesktop::KeyUp(const std::string& key) {
  held_.erase(key);
  return XDoTool({"keyup", key}).has_value();
}

bool XDesktop::Key(const std::string& key) { return XDoTool({"key", key}).has_value(); }

bool XDesktop::Focus(const WindowOnScreen& window) {
  // A window at 100,50 gets the pointer at 104,54. If that move fails, the focus command is not
  // run; --sync makes xdotool wait until the focus has arrived.
  constexpr int kInset = 4;  // the window's own surface, clear of its controls
  return XDoTool({"mousemove", std::to_string(window.x + kInset), std::to_string(window.y + kInset)}) &&
         XDoTool({"windowfocus", "--sync", std::to_string(window.id)});
}

bool XDesktop::Raise(const WindowOnScreen& window) {
  return XDoTool({"windowraise", std::to_string(window.id)}).has_value();
}

bool XDesktop::RequestClose(const WindowOnScreen& window) {
  return connection_ && SendCloseRequest(connection_, window.id);
}

int XDesktop::TitleChangesDuring(const WindowOnScreen& window, const std::function<void()>& act,
                                 std::chrono::milliseconds after) {
  // The time after act is passed on unstretched and the limit is out of reach, so the whole of it
  // is always waited out.
  return CountTitleChanges(window, act, after, std::numeric_limits<int>::max());
}

bool XDesktop::TitleChangesAfter(const WindowOnScreen& window, const std::function<void()>& act,
                                 std::chrono::milliseconds timeout) {
  return CountTitleChanges(window, act, Scaled(timeout), 1) > 0;
}

// Watches the window's title property from our own connection, so that
// every change is seen, also one that is quickly written over.
int XDesktop::CountTitleChanges(const WindowOnScreen& window, const std::function<void()>& act,
                                std::chrono::milliseconds wait, int enough) {
  // -1 says that nothing could be watched, as opposed to zero changes seen.
  if (!connection_ || serverGone_) return -1;
  const Atom title = XInternAtom(connection_, "_NET_WM_NAME", False);
  XSelectInput(connection_, window.id, PropertyChangeMask);
  // The server must have taken the event selection before act runs, or a title set early in act
  // would go unseen.
  XSync(connection_, False);
  act();
  int changes = 0;
  // The clock starts when act returns; changes made during act wait in the queue until the loop
  // reads them. With a wait of zero the loop would not run and they would go uncounted.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (changes < enough && std::chrono::steady_clock::now() < deadline) {
    // XPending keeps XNextEvent from blocking past the deadline. The queue is emptied in one go,
    // so the count can exceed enough: two queued changes give 2 where 1 was asked for.
    while (XPending(connection_) > 0) {
      XEvent event;
      XNextEvent(connection_, &event);
      if (event.type == PropertyNotify && event.xproperty.atom == title) ++changes;
    }
    std::this_thread::sleep_for(5ms);
  }
  XSelectInput(connection_, window.id, NoEventMask);
  XSync(connection_, False);
  // Events that arrived before the selection ended are thrown away, or the next count on this
  // connection would include them.
  while (XPending(connection_) > 0) {
    XEvent stale;
    XNextEvent(connection_, &stale);
  }
  return changes;
}

bool SendCloseRequest(_XDisplay* connection, unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // which decides itself whether to close. True means that the request could be sent, not that the
  // window is gone.
  const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
  XSync(connection, False);
  return sent;
}

std::optional<std::string> RunOnDisplay(const std::string& display, const std::vector<std::string>& arguments,
                                        std::chrono::milliseconds timeout) {
  ProgramLaunch launch;
  launch.arguments = arguments;
  // The list must hold at least the program's name, as front() of an empty vector is undefined.
  launch.arguments.front() = FoundOnPath(arguments.front());
  launch.environment = {{"DISPLAY", display}};
  return RunToEnd(launch, timeout);
}

}  // namespace tavrilo::testing
