#include "x_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <thread>

#include "process_group.h"

namespace tavrilo::testing {

namespace {

using namespace std::chrono_literals;

constexpr int kFirstDisplay = 101;
constexpr int kLastDisplay = 129;
constexpr int kAnnounceFd = 3;
constexpr int kStartTimeoutMs = 5000;
constexpr auto kPollInterval = 20ms;
constexpr const char* kXvfb = "/usr/bin/Xvfb";

std::string LockOf(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }
std::string SocketOf(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

// Reads what Xvfb writes on -displayfd: its display number, once it has
// taken the display and accepts clients.
std::string ReadAnnouncement(int fd) {
  std::string announced;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (announced.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char bytes[32];
    const ssize_t count = read(fd, bytes, sizeof bytes);
    if (count <= 0) break;
    announced.append(bytes, std::size_t(count));
  }
  return announced;
}

}  // namespace

XServer::XServer() {
  for (int number = kFirstDisplay; number <= kLastDisplay && display_.empty(); ++number) {
    if (TryStart(number)) display_ = ":" + std::to_string(number);
  }
}

XServer::~XServer() { Kill(); }

bool XServer::TryStart(int number) {
  int announce[2];
  if (pipe(announce) != 0) return false;
  const std::string display = ":" + std::to_string(number);
  const std::string fd = std::to_string(kAnnounceFd);
  std::vector<const char*> argv = {kXvfb,       display.c_str(), "-screen",    "0",        "1280x1024x24",
                                   "-nolisten", "tcp",           "-displayfd", fd.c_str(), nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    dup2(announce[1], kAnnounceFd);
    execv(kXvfb, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(announce[1]);
  const std::string announced = pid_ > 0 ? ReadAnnouncement(announce[0]) : "";
  close(announce[0]);
  if (announced == std::to_string(number) + "\n") return true;
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  return false;
}

// A server killed outright leaves its lock and socket behind; they would
// keep the display number from the next test.
void XServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  const int number = std::stoi(display_.substr(1));
  unlink(LockOf(number).c_str());
  unlink(SocketOf(number).c_str());
}

XDesktop::XDesktop(std::string display)
    : display_(std::move(display)), connection_(XOpenDisplay(display_.c_str())) {}

XDesktop::~XDesktop() {
  if (serverGone_) return;
  for (const std::string& key : std::set<std::string>(held_)) KeyUp(key);
  if (connection_) XCloseDisplay(connection_);
}

void XDesktop::ForgetServer() {
  serverGone_ = true;
  held_.clear();
  if (connection_) XCloseDisplay(connection_);
  connection_ = nullptr;
}

std::optional<std::string> XDesktop::XDoTool(const std::vector<std::string>& arguments, int timeoutMs) {
  static const std::string xdotool = FoundOnPath("xdotool");
  ProgramLaunch launch;
  launch.arguments = {xdotool};
  launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
  launch.environment = {{"DISPLAY", display_}};
  return RunToEnd(launch, std::chrono::milliseconds(timeoutMs));
}

std::optional<WindowOnScreen> XDesktop::Located(const std::string& id) {
  const std::optional<std::string> geometry = XDoTool({"getwindowgeometry", id});
  if (!geometry) return std::nullopt;
  WindowOnScreen window;
  window.id = std::stoul(id);
  const std::size_t at = geometry->find("Position: ");
  if (at == std::string::npos ||
      std::sscanf(geometry->c_str() + at, "Position: %d,%d", &window.x, &window.y) != 2) {
    return std::nullopt;
  }
  return window;
}

std::optional<WindowOnScreen> XDesktop::WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    const auto found = XDoTool({"search", "--onlyvisible", "--pid", std::to_string(pid)});
    if (found && !found->empty()) return Located(found->substr(0, found->find('\n')));
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

std::optional<WindowOnScreen> XDesktop::WaitForWindowNamed(const std::string& title,
                                                           std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    const auto found = XDoTool({"search", "--onlyvisible", "--name", "^" + title + "$"});
    if (found && !found->empty()) return Located(found->substr(0, found->find('\n')));
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool XDesktop::IsWindowNamedShown(const std::string& title) {
  const auto found = XDoTool({"search", "--onlyvisible", "--name", "^" + title + "$"});
  return found && !found->empty();
}

bool XDesktop::WaitUntilNoWindowNamed(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (IsWindowNamedShown(title)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string XDesktop::Title(const WindowOnScreen& window) {
  const auto name = XDoTool({"getwindowname", std::to_string(window.id)});
  if (!name) return "";
  return name->substr(0, name->find('\n'));
}

bool XDesktop::ClickAt(int x, int y) {
  return XDoTool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}).has_value();
}

bool XDesktop::KeyDown(const std::string& key) {
  held_.insert(key);
  return XDoTool({"keydown", key}).has_value();
}

bool XDesktop::KeyUp(const std::string& key) {
  held_.erase(key);
  return XDoTool({"keyup", key}).has_value();
}

bool XDesktop::Key(const std::string& key) { return XDoTool({"key", key}).has_value(); }

bool XDesktop::Focus(const WindowOnScreen& window) {
  constexpr int kInset = 4;  // the window's own surface, clear of its controls
  return XDoTool({"mousemove", std::to_string(window.x + kInset), std::to_string(window.y + kInset)}) &&
         XDoTool({"windowfocus", "--sync", std::to_string(window.id)});
}

bool XDesktop::Raise(const WindowOnScreen& window) {
  return XDoTool({"windowraise", std::to_string(window.id)}).has_value();
}

bool XDesktop::RequestClose(const WindowOnScreen& window) {
  if (!connection_) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(connection_, window.id, False, NoEventMask, &event) != 0;
  XFlush(connection_);
  return sent;
}

int XDesktop::TitleChangesDuring(const WindowOnScreen& window, const std::function<void()>& act,
                                 std::chrono::milliseconds after) {
  return CountTitleChanges(window, act, after, std::numeric_limits<int>::max());
}

bool XDesktop::TitleChangesAfter(const WindowOnScreen& window, const std::function<void()>& act,
                                 std::chrono::milliseconds timeout) {
  return CountTitleChanges(window, act, timeout, 1) > 0;
}

// Watches the window's title property from our own connection, so that
// every change is seen, also one that is quickly written over.
int XDesktop::CountTitleChanges(const WindowOnScreen& window, const std::function<void()>& act,
                                std::chrono::milliseconds wait, int enough) {
  if (!connection_ || serverGone_) return -1;
  const Atom title = XInternAtom(connection_, "_NET_WM_NAME", False);
  XSelectInput(connection_, window.id, PropertyChangeMask);
  XSync(connection_, False);
  act();
  int changes = 0;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (changes < enough && std::chrono::steady_clock::now() < deadline) {
    while (XPending(connection_) > 0) {
      XEvent event;
      XNextEvent(connection_, &event);
      if (event.type == PropertyNotify && event.xproperty.atom == title) ++changes;
    }
    std::this_thread::sleep_for(5ms);
  }
  XSelectInput(connection_, window.id, NoEventMask);
  XSync(connection_, False);
  while (XPending(connection_) > 0) {
    XEvent stale;
    XNextEvent(connection_, &stale);
  }
  return changes;
}

}  // namespace tavrilo::testing
