// Times and weighs one session of a web window under a private X server and
// prints the figures as one JSON line. Two kinds of session take turns in
// bench/run_benchmarks.py:
//
//   bench_web_window_probe game GAME HELPER [--reopen-pause-ms N]
//     The real game, with the real helper beside it: "WEB" clicked, the
//     web window timed to mapped, page requested and page painted, weighed,
//     left idle, "WEB" clicked again while open, closed, "WEB" clicked after
//     N ms, and the game ended on an "End" cell.
//   bench_web_window_probe anchor ANCHOR_BROWSER
//     The bare browser: started, timed the same way, weighed, left idle,
//     told to load the page again, and closed.
//
// The probe adopts every orphan of the program, so "gone" means every
// process of the tree has exited and been reaped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/game.h"
#include "process_tree.h"
#include "solid_page_server.h"
#include "tests/support/end_plans.h"
#include "tests/support/x_desktop.h"

namespace tavrilo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kGiveUpAfter = 30s;
constexpr auto kPixelPoll = 1ms;
constexpr auto kReapPoll = 100us;
constexpr auto kEventWait = 20ms;
constexpr auto kSettle = 1000ms;
constexpr auto kIdleSpan = 3000ms;
constexpr auto kBetweenClicks = 300ms;
constexpr int kDefaultReopenPauseMs = 500;
constexpr int kColourTolerance = 8;
constexpr int kUsageError = 2;

// In the game's main window, in pixels from its client area's corner.
constexpr int kWebLabelX = 48 + 20, kWebLabelY = 184 + 8;
constexpr int kPaintedFrameX = 164, kPaintedFrameY = 196;
constexpr unsigned long kPaintedFrameColour = 0x89B79C;
constexpr int kFrameLeft = 144, kFrameTop = 96;
constexpr int kBareFrameX = 10, kBareFrameYs[] = {40, 90};  // left of the grid
constexpr int kBottomCellLeft = 44, kBottomCellTop = 96, kCellPitch = 36, kCellCentre = 18, kCellCentreY = 8;
// The middle of the browser: of the web window's browser, of the whole
// bare browser's window.
constexpr int kWebWindowPageX = 48 + 312, kWebWindowPageY = 96 + 212;
constexpr int kAnchorPageX = 361, kAnchorPageY = 272;

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class XSession {
 public:
  XSession() : display_(XOpenDisplay(nullptr)) {
    if (!display_) Fail("no X display");
    XSetErrorHandler(IgnoreXError);
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
      Fail("no XTEST on the X server");
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, True);
  }
  ~XSession() { XCloseDisplay(display_); }

  // The next top-level window mapped that is none of these.
  Window WaitForMap(const std::vector<Window>& known) {
    const XEvent mapped = WaitForEvent(
        [&](const XEvent& event) {
          return event.type == MapNotify && !event.xmap.override_redirect &&
                 std::find(known.begin(), known.end(), event.xmap.window) == known.end();
        },
        "no window was mapped");
    return mapped.xmap.window;
  }

  void WaitForUnmap(Window window) {
    WaitForEvent(
        [&](const XEvent& event) {
          return (event.type == UnmapNotify && event.xunmap.window == window) ||
                 (event.type == DestroyNotify && event.xdestroywindow.window == window);
        },
        "the window stayed mapped");
  }

  // Read off the screen, not off the window: a browser may swap its first
  // native window for another one in the same place.
  // The page counts as painted only once it was asked for: the screen may
  // still show a page of the same colour from before.
  template <typename Asked>
  void WaitForColour(Window window, int x, int y, unsigned long rgb, Asked pageAsked) {
    const auto [left, top] = places_[window];
    const int rootX = left + x, rootY = top + y;
    const Clock::time_point deadline = Clock::now() + kGiveUpAfter;
    while (Clock::now() < deadline) {
      if (pageAsked() && ShowsColour(DefaultRootWindow(display_), rootX, rootY, rgb)) return;
      std::this_thread::sleep_for(kPixelPoll);
    }
    Fail("the page was never painted at " + std::to_string(rootX) + "," + std::to_string(rootY));
  }

  // Presses at once and releases on return: the moment a click happens.
  Clock::time_point ClickAt(Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XSync(display_, False);
    const Clock::time_point clicked = Clock::now();
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
    return clicked;
  }

  // The close box, as a window manager passes it on.
  Clock::time_point RequestClose(Window window) {
    const Clock::time_point requested = Clock::now();
    testing::SendCloseRequest(display_, window);
    return requested;
  }

  // The window shown now where this one was mapped: itself, or the native
  // window its program swapped it for.
  Window ShownInPlaceOf(Window window) {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      NotePlace(event);
    }
    for (auto it = mapped_.rbegin(); it != mapped_.rend(); ++it)
      if (places_[*it] == places_[window]) return *it;
    return window;
  }

  void Raise(Window window) {
    XRaiseWindow(display_, window);
    XSync(display_, False);
  }

  void Sync() { XSync(display_, False); }

 private:
  // Where each top-level window stands; with no window manager, the place
  // its program gave it.
  void NotePlace(const XEvent& event) {
    if (event.type == MapNotify) mapped_.push_back(event.xmap.window);
    if (event.type == UnmapNotify) std::erase(mapped_, event.xunmap.window);
    if (event.type == DestroyNotify) std::erase(mapped_, event.xdestroywindow.window);
    if (event.type == CreateNotify)
      places_[event.xcreatewindow.window] = {event.xcreatewindow.x, event.xcreatewindow.y};
    if (event.type == ConfigureNotify)
      places_[event.xconfigure.window] = {event.xconfigure.x, event.xconfigure.y};
  }

  // Reads events, noting where windows stand, until one is wanted.
  template <typename Wanted>
  XEvent WaitForEvent(Wanted wanted, const std::string& failure) {
    const Clock::time_point deadline = Clock::now() + kGiveUpAfter;
    while (Clock::now() < deadline) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        NotePlace(event);
        if (wanted(event)) return event;
      }
      WaitForInput();
    }
    Fail(failure);
  }

  void WaitForInput() {
    const int fd = ConnectionNumber(display_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{0, long(std::chrono::microseconds(kEventWait).count())};
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }

  bool ShowsColour(Window window, int x, int y, unsigned long rgb) {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    for (int shift = 0; shift <= 16; shift += 8) {
      const int difference = int((pixel >> shift) & 0xFF) - int((rgb >> shift) & 0xFF);
      if (std::abs(difference) > kColourTolerance) return false;
    }
    return true;
  }

  Display* display_;
  std::map<Window, std::pair<int, int>> places_;
  std::vector<Window> mapped_;
};

struct Opening {
  double mappedMs = 0;
  double requestedMs = 0;
  double paintedMs = 0;
};

class Json {
 public:
  void Number(const std::string& name, double value) { Add(name, std::to_string(value)); }
  void Whole(const std::string& name, long value) { Add(name, std::to_string(value)); }
  void Figures(const std::string& name, const Opening& opening) {
    Number(name + "_mapped_ms", opening.mappedMs);
    Number(name + "_requested_ms", opening.requestedMs);
    Number(name + "_painted_ms", opening.paintedMs);
  }
  void Weight(const std::string& name, const Footprint& footprint) {
    Whole(name + "_distinct_kib", footprint.distinctKiB);
    Whole(name + "_pss_kib", footprint.pssKiB);
    Whole(name + "_rss_kib", footprint.rssKiB);
    Whole(name + "_processes", footprint.processes);
  }
  std::string Text() const { return "{" + text_ + "}"; }

 private:
  void Add(const std::string& name, const std::string& value) {
    if (!text_.empty()) text_ += ",";
    text_ += "\"" + name + "\":" + value;
  }
  std::string text_;
};

// Standard error stays ours: the runner shows it when a session fails.
pid_t Start(const std::vector<std::string>& command, int stdinFd) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(stdinFd, STDIN_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (child < 0) Fail("cannot fork");
  return child;
}

struct Ending {
  double rootGoneMs = 0;
  double allGoneMs = 0;
};

// Reaps the root and every orphan it leaves to us, until none is left.
Ending WaitUntilTreeGone(pid_t root, Clock::time_point since) {
  Ending ending;
  const Clock::time_point deadline = Clock::now() + kGiveUpAfter;
  while (Clock::now() < deadline) {
    const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
    if (reaped == root) ending.rootGoneMs = Ms(Clock::now() - since);
    if (reaped < 0 && errno == ECHILD) {
      ending.allGoneMs = Ms(Clock::now() - since);
      return ending;
    }
    if (reaped == 0) std::this_thread::sleep_for(kReapPoll);
  }
  Fail("processes of the tree outlived the deadline");
}

// The page asked for after since, as page number page: when it was
// requested and when it was painted.
void TimePage(XSession& x, SolidPageServer& server, int page, unsigned long colour, Clock::time_point since,
              Window window, int pageX, int pageY, Opening* opening) {
  x.WaitForColour(window, pageX, pageY, colour, [&] { return server.PagesServed() > page; });
  opening->paintedMs = Ms(Clock::now() - since);
  Clock::time_point requested;
  if (!server.WaitForRequest(page, kGiveUpAfter, &requested)) Fail("the page was never requested");
  opening->requestedMs = Ms(requested - since);
}

// Acts (a click, a start), returning the moment it did, and times the new
// window that follows to mapped, page requested and page painted.
template <typename Act>
Opening TimeOpening(XSession& x, SolidPageServer& server, Act act, const std::vector<Window>& known,
                    int pageX, int pageY, Window* window) {
  const int page = server.PagesServed();
  const unsigned long colour = server.NextColour();
  const Clock::time_point since = act();
  Opening opening;
  *window = x.WaitForMap(known);
  opening.mappedMs = Ms(Clock::now() - since);
  TimePage(x, server, page, colour, since, *window, pageX, pageY, &opening);
  return opening;
}

// The page loaded again in a window that stays open: no map to wait for.
template <typename Act>
Opening TimeReload(XSession& x, SolidPageServer& server, Act act, Window window, int pageX, int pageY) {
  const int page = server.PagesServed();
  const unsigned long colour = server.NextColour();
  const Clock::time_point since = act();
  Opening opening;
  TimePage(x, server, page, colour, since, window, pageX, pageY, &opening);
  return opening;
}

void Weigh(Json& json, const std::string& name, pid_t root) {
  json.Weight(name, FootprintOf(ProcessTree(root)));
}

double IdleCpuPercent(pid_t root) {
  const double before = CpuMsOf(ProcessTree(root));
  std::this_thread::sleep_for(kIdleSpan);
  const double after = CpuMsOf(ProcessTree(root));
  return 100.0 * (after - before) / Ms(kIdleSpan);
}

// Every click but the last, then the last one, whose moment is returned.
Clock::time_point PlayTheWayToAnEnd(XSession& x, Window game) {
  const std::optional<testing::ClickPlan> plan = testing::ClickToAnEnd();
  if (!plan) Fail("no End cell within reach");
  x.Raise(game);
  struct Point {
    int x, y;
  };
  std::vector<Point> clicks;
  for (int click = 0; click < plan->frameClicks; ++click)
    clicks.push_back({kFrameLeft + kBareFrameX, kFrameTop + kBareFrameYs[click % 2]});
  if (plan->column)
    clicks.push_back({kFrameLeft + kBottomCellLeft + kCellPitch * *plan->column + kCellCentre,
                      kFrameTop + kBottomCellTop + kCellCentreY});
  for (size_t i = 0; i + 1 < clicks.size(); ++i) x.ClickAt(game, clicks[i].x, clicks[i].y);
  x.Sync();
  std::this_thread::sleep_for(kBetweenClicks);
  return x.ClickAt(game, clicks.back().x, clicks.back().y);
}

struct Scratch {
  std::filesystem::path root;
  Scratch() {
    root = std::filesystem::temp_directory_path() / ("tavrilo-web-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "game");
  }
  ~Scratch() { std::filesystem::remove_all(root); }
};

// The game from a folder of its own, beside a tavrilo-web that starts the
// real helper on the local pages.
std::string PlaceGame(const Scratch& scratch, const std::string& game, const std::string& helper,
                      const SolidPageServer& server) {
  const auto placed = scratch.root / "game/tavrilo";
  std::filesystem::copy_file(game, placed);
  const auto standIn = scratch.root / "game/tavrilo-web";
  std::ofstream script(standIn);
  script << "#!/bin/sh\nexec '" << helper << "' '--guide-page=" << server.Address("/guide/")
         << "' '--site-root=" << server.Address() << "'\n";
  script.close();
  chmod(standIn.c_str(), 0755);
  return placed.string();
}

std::string GameSession(const std::string& game, const std::string& helper, int reopenPauseMs) {
  Scratch scratch;
  SolidPageServer server;
  XSession x;
  Json json;
  const int noInput = open("/dev/null", O_RDONLY);
  const pid_t root = Start({PlaceGame(scratch, game, helper, server)}, noInput);
  const Window main = x.WaitForMap({});
  x.WaitForColour(main, kPaintedFrameX, kPaintedFrameY, kPaintedFrameColour, [] { return true; });
  std::this_thread::sleep_for(kBetweenClicks);
  Weigh(json, "game_alone", root);

  const auto clickWeb = [&] { return x.ClickAt(main, kWebLabelX, kWebLabelY); };
  Window web = 0;
  json.Figures("open", TimeOpening(x, server, clickWeb, {main}, kWebWindowPageX, kWebWindowPageY, &web));
  std::this_thread::sleep_for(kSettle);
  Weigh(json, "shown", root);
  json.Number("idle_cpu_percent", IdleCpuPercent(root));

  json.Figures("again", TimeReload(x, server, clickWeb, web, kWebWindowPageX, kWebWindowPageY));

  web = x.ShownInPlaceOf(web);
  x.RequestClose(web);
  x.WaitForUnmap(web);
  std::this_thread::sleep_for(std::chrono::milliseconds(reopenPauseMs));
  Weigh(json, "closed", root);
  json.Figures("reopen", TimeOpening(x, server, clickWeb, {main}, kWebWindowPageX, kWebWindowPageY, &web));
  std::this_thread::sleep_for(kSettle);

  const Ending ending = WaitUntilTreeGone(root, PlayTheWayToAnEnd(x, main));
  json.Number("end_root_gone_ms", ending.rootGoneMs);
  json.Number("end_all_gone_ms", ending.allGoneMs);
  close(noInput);
  return json.Text();
}

std::string AnchorSession(const std::string& anchor) {
  Scratch scratch;
  SolidPageServer server;
  XSession x;
  Json json;
  int commands[2];
  if (pipe(commands) != 0) Fail("no pipe");
  signal(SIGPIPE, SIG_IGN);
  Window window = 0;
  pid_t root = -1;
  const auto start = [&] {
    const Clock::time_point started = Clock::now();
    root = Start({anchor, server.Address("/guide/")}, commands[0]);
    return started;
  };
  json.Figures("open", TimeOpening(x, server, start, {}, kAnchorPageX, kAnchorPageY, &window));
  close(commands[0]);
  std::this_thread::sleep_for(kSettle);
  Weigh(json, "shown", root);
  json.Number("idle_cpu_percent", IdleCpuPercent(root));

  const auto askAgain = [&] {
    const Clock::time_point asked = Clock::now();
    if (write(commands[1], "open\n", 5) != 5) Fail("the bare browser took no command");
    return asked;
  };
  json.Figures("again", TimeReload(x, server, askAgain, window, kAnchorPageX, kAnchorPageY));

  const Ending ending = WaitUntilTreeGone(root, x.RequestClose(x.ShownInPlaceOf(window)));
  json.Number("end_root_gone_ms", ending.rootGoneMs);
  json.Number("end_all_gone_ms", ending.allGoneMs);
  close(commands[1]);
  return json.Text();
}

// Nothing of a failed session may outlive it.
void KillTree() {
  const std::vector<pid_t> tree = ProcessTree(getpid());
  for (size_t i = 1; i < tree.size(); ++i) kill(tree[i], SIGKILL);
}

}  // namespace
}  // namespace tavrilo::bench

int main(int argc, char** argv) {
  using namespace tavrilo::bench;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  try {
    std::string figures;
    if (arguments.size() >= 3 && arguments[0] == "game") {
      int reopenPauseMs = kDefaultReopenPauseMs;
      if (arguments.size() == 5 && arguments[3] == "--reopen-pause-ms")
        reopenPauseMs = std::stoi(arguments[4]);
      figures = GameSession(arguments[1], arguments[2], reopenPauseMs);
    } else if (arguments.size() == 2 && arguments[0] == "anchor") {
      figures = AnchorSession(arguments[1]);
    } else {
      std::fprintf(stderr,
                   "usage: bench_web_window_probe game GAME HELPER [--reopen-pause-ms N]\n"
                   "       bench_web_window_probe anchor ANCHOR_BROWSER\n");
      return kUsageError;
    }
    std::printf("%s\n", figures.c_str());
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench_web_window_probe: %s\n", failure.what());
    KillTree();
    return 1;
  }
}
