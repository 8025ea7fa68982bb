// What a player feels, timed on the X server: starts a program on an Xvfb of
// its own, plays a script on it through XTest and times what reaches the
// server through DAMAGE (pixels drawn into the window) and PropertyNotify
// (the title written). Prints one JSON line:
//
//   {"keys_ms": [...], "clicks_ms": [...], "ticks_ms": [...], "lost": N, "ended": false}
//
// keys_ms: Right key pressed -> the last of its pixels on the board;
// clicks_ms: a click on the frame's surface let go -> the last of its pixels
// on the board; ticks_ms: when each tick of the clock first showed, from the
// first one on. A tick shows as pixels of the tick bar (--tick-sign pixels)
// or as the title written (--tick-sign title).
//
//   bench_feel_probe --tick-sign pixels|title SCRIPT -- PROGRAM [ARGS...]
//
// Script lines: "key left|right" and "click" (a click on the frame's
// surface; both sent, not timed), "timed-key right", "timed-click",
// "wait-ticks N" (until N ticks have shown since the start), "watch SECONDS"
// (keeps recording ticks).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "feel_layout.h"
#include "tests/support/process_group.h"
#include "tests/support/x_server.h"

namespace tavrilo::bench::feel {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing::ProcessGroup;
using testing::ProgramLaunch;
using testing::XServer;

constexpr milliseconds kWindowWait{20000};
constexpr milliseconds kQuietBeforeStart{400};
constexpr milliseconds kAnswerWait{1000};
// Pixels of one answer come together; this long without more ends them.
constexpr milliseconds kBurstOver{12};
// Ticks are 50 ms apart at the fastest: signs closer than this are one tick.
constexpr milliseconds kOneTick{10};
constexpr milliseconds kBetweenPressAndRelease{4};
constexpr int kUsageError = 2;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Probe {
 public:
  Probe(Display* display, bool ticksByTitle) : display_(display), ticksByTitle_(ticksByTitle) {
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent_, &error) ||
        !XTestQueryExtension(display, &error, &error, &major, &minor)) {
      throw std::runtime_error("the X server has no DAMAGE or no XTEST");
    }
    wmName_ = XInternAtom(display, "WM_NAME", False);
    netWmName_ = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
  }

  bool WaitForWindow() {
    const bool mapped = PumpUntil([this] { return window_ != 0; }, Clock::now() + kWindowWait);
    if (!mapped) return false;
    XSelectInput(display_, window_, PropertyChangeMask | StructureNotifyMask);
    XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
    // Until the first frame is on the screen and nothing more comes.
    const auto deadline = Clock::now() + kWindowWait;
    do {
      lastDamage_ = Clock::now();
      Pump(Clock::now() + kQuietBeforeStart);
    } while (Clock::now() - lastDamage_ < kQuietBeforeStart && Clock::now() < deadline);
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &left_, &top_, &child);
    XSync(display_, False);
    Pump(Clock::now() + kQuietBeforeStart);
    ticks_.clear();
    return !ended_;
  }

  bool Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line) && !ended_) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      if (command.empty() || command[0] == '#') continue;
      if (command == "key") {
        std::string key;
        words >> key;
        Key(key == "left" ? XK_Left : XK_Right);
      } else if (command == "timed-key") {
        TimedKey();
      } else if (command == "click") {
        Click();
      } else if (command == "timed-click") {
        TimedClick();
      } else if (command == "wait-ticks") {
        std::size_t count = 0;
        words >> count;
        const auto deadline = Clock::now() + milliseconds(1000) * static_cast<long>(count + 5);
        if (!PumpUntil([&] { return ticks_.size() >= count; }, deadline)) {
          std::fprintf(stderr, "bench_feel_probe: %zu ticks of %zu came\n", ticks_.size(), count);
          return false;
        }
      } else if (command == "watch") {
        double seconds = 0;
        words >> seconds;
        Pump(Clock::now() + milliseconds(static_cast<long>(seconds * 1000)));
      } else {
        std::fprintf(stderr, "bench_feel_probe: unknown script line: %s\n", line.c_str());
        return false;
      }
    }
    return !ended_;
  }

  void Print() const {
    const auto list = [](const std::vector<double>& values) {
      std::string text = "[";
      for (std::size_t i = 0; i < values.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.4f", i ? "," : "", values[i]);
        text += number;
      }
      return text + "]";
    };
    std::vector<double> ticks;
    for (const auto tick : ticks_) ticks.push_back(Ms(tick - ticks_.front()));
    std::printf("{\"keys_ms\": %s, \"clicks_ms\": %s, \"ticks_ms\": %s, \"lost\": %d, \"ended\": %s}\n",
                list(keys_).c_str(), list(clicks_).c_str(), list(ticks).c_str(), lost_,
                ended_ ? "true" : "false");
  }

 private:
  void Key(KeySym key) {
    const unsigned code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XFlush(display_);
    Pump(Clock::now() + kBetweenPressAndRelease);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
    Pump(Clock::now() + kBetweenPressAndRelease);
  }

  // From the moment the input leaves for the server to the last pixels of
  // the board that answer it.
  void TimeAnswer(const std::function<void()>& send, std::vector<double>& into) {
    Pump(Clock::now() + kBurstOver);
    const long before = boardDamages_;
    const auto sent = Clock::now();
    send();
    if (!PumpUntil([&] { return boardDamages_ > before; }, sent + kAnswerWait)) {
      ++lost_;
      return;
    }
    long seen = boardDamages_;
    for (;;) {
      Pump(Clock::now() + kBurstOver);
      if (boardDamages_ == seen) break;
      seen = boardDamages_;
    }
    into.push_back(Ms(lastBoardDamage_ - sent));
  }

  void TimedKey() {
    const unsigned code = XKeysymToKeycode(display_, XK_Right);
    TimeAnswer(
        [&] {
          XTestFakeKeyEvent(display_, code, True, CurrentTime);
          XFlush(display_);
        },
        keys_);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
    Pump(Clock::now() + kBetweenPressAndRelease);
  }

  // Clicks take turns between the two points, so that none makes a double
  // click with the one before.
  void PressOnFrame() {
    const auto& point = kFrameSurfacePoints[clicksSent_++ % kFrameSurfacePoints.size()];
    XTestFakeMotionEvent(display_, -1, left_ + point[0], top_ + point[1], CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XFlush(display_);
    Pump(Clock::now() + kBetweenPressAndRelease);
  }

  void Release() {
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
  }

  void Click() {
    PressOnFrame();
    Release();
    Pump(Clock::now() + kBurstOver);
  }

  void TimedClick() {
    PressOnFrame();
    TimeAnswer([&] { Release(); }, clicks_);
  }

  void TickSign(Clock::time_point when) {
    if (lastTickSign_ == Clock::time_point{} || when - lastTickSign_ > kOneTick) ticks_.push_back(when);
    lastTickSign_ = when;
  }

  void Dispatch(const XEvent& event, Clock::time_point when) {
    if (event.type == damageEvent_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const Rect area{damage.area.x, damage.area.y, damage.area.width, damage.area.height};
      lastDamage_ = when;
      if (area.Intersects(kBoard)) {
        ++boardDamages_;
        lastBoardDamage_ = when;
      }
      if (!ticksByTitle_ && area.Intersects(kTickBar)) TickSign(when);
      return;
    }
    switch (event.type) {
      case MapNotify:
        if (window_ == 0 && !event.xmap.override_redirect) window_ = event.xmap.window;
        return;
      case PropertyNotify:
        if (ticksByTitle_ && event.xproperty.window == window_ &&
            (event.xproperty.atom == wmName_ || event.xproperty.atom == netWmName_)) {
          TickSign(when);
        }
        return;
      case UnmapNotify:
      case DestroyNotify:
        if (window_ != 0 && event.xany.window == window_) ended_ = true;
        return;
      default:
        return;
    }
  }

  // Every event as soon as it comes, stamped with the moment it was read.
  void Pump(Clock::time_point until) {
    PumpUntil([] { return false; }, until);
  }

  bool PumpUntil(const std::function<bool()>& done, Clock::time_point until) {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
      for (int queued = XEventsQueued(display_, QueuedAfterReading); queued > 0;
           queued = XEventsQueued(display_, QueuedAfterReading)) {
        const auto when = Clock::now();
        for (int i = 0; i < queued; ++i) {
          XEvent event;
          XNextEvent(display_, &event);
          Dispatch(event, when);
        }
      }
      if (done()) return true;
      const auto now = Clock::now();
      if (now >= until || ended_) return done();
      const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now).count();
      const timespec timeout{static_cast<time_t>(wait / 1'000'000'000),
                             static_cast<long>(wait % 1'000'000'000)};
      ppoll(&connection, 1, &timeout, nullptr);
    }
  }

  Display* display_;
  bool ticksByTitle_;
  int damageEvent_ = 0;
  Atom wmName_ = 0;
  Atom netWmName_ = 0;
  Window window_ = 0;
  int left_ = 0;
  int top_ = 0;
  bool ended_ = false;
  int lost_ = 0;
  std::size_t clicksSent_ = 0;
  long boardDamages_ = 0;
  Clock::time_point lastDamage_;
  Clock::time_point lastBoardDamage_;
  Clock::time_point lastTickSign_;
  std::vector<Clock::time_point> ticks_;
  std::vector<double> keys_;
  std::vector<double> clicks_;
};

}  // namespace
}  // namespace tavrilo::bench::feel

int main(int argc, char** argv) {
  using namespace tavrilo::bench::feel;
  if (argc < 6 || std::strcmp(argv[1], "--tick-sign") != 0 || std::strcmp(argv[4], "--") != 0) {
    std::fprintf(stderr, "usage: bench_feel_probe --tick-sign pixels|title SCRIPT -- PROGRAM [ARGS...]\n");
    return kUsageError;
  }
  const bool ticksByTitle = std::strcmp(argv[2], "title") == 0;
  std::ifstream script(argv[3]);
  if (!script) {
    std::fprintf(stderr, "bench_feel_probe: cannot read %s\n", argv[3]);
    return kUsageError;
  }
  XServer server;
  if (!server.running()) {
    std::fprintf(stderr, "bench_feel_probe: %s\n", server.failure().c_str());
    return 1;
  }
  Display* display = XOpenDisplay(server.display().c_str());
  if (!display) return 1;
  Probe probe(display, ticksByTitle);
  ProgramLaunch launch;
  launch.arguments.assign(argv + 5, argv + argc);
  launch.environment = server.ProgramEnvironment();
  launch.environment["QT_QPA_PLATFORM"] = "xcb";
  launch.stderrPath = "/dev/stderr";
  ProcessGroup program(launch);
  if (!program.started() || !probe.WaitForWindow()) {
    std::fprintf(stderr, "bench_feel_probe: the program showed no window\n");
    return 1;
  }
  const bool played = probe.Run(script);
  probe.Print();
  XCloseDisplay(display);
  return played ? 0 : 1;
}
