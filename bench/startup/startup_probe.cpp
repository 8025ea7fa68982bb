// Starts a program and reports, as one JSON line, how long it took until its
// first top-level window was mapped on the X server and how much memory the
// process held at that moment; then, if asked, how long until one point of
// that window shows a given colour, that is until the first frame has been
// painted and flushed, and the memory then. Then it ends the program.
//
//   startup_probe [--painted X Y RRGGBB] PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "ui/common/process/process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(30);
constexpr long kEventWaitUs = 20000;
constexpr useconds_t kPixelPollUs = 200;
constexpr int kColourTolerance = 8;  // per channel: the server may dither nothing, but be lenient
constexpr int kUsageError = 2;

struct PaintedPoint {
  int x;
  int y;
  unsigned long rgb;
};

struct Arguments {
  std::optional<PaintedPoint> painted;
  char** program;
};

struct Memory {
  long rssKiB;
  long pssKiB;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  int next = 1;
  Arguments arguments{};
  if (next < argc && std::strcmp(argv[next], "--painted") == 0) {
    if (next + 3 >= argc) return std::nullopt;
    arguments.painted = PaintedPoint{std::atoi(argv[next + 1]), std::atoi(argv[next + 2]),
                                     std::strtoul(argv[next + 3], nullptr, 16)};
    next += 4;
  }
  if (next >= argc) return std::nullopt;
  arguments.program = argv + next;
  return arguments;
}

// -1 for a size the system does not show.
long SizeKiB(pid_t pid, const char* file, const char* field) {
  const auto bytes = tavrilo::SizeFieldBytes(pid, file, field);
  return bytes ? long(*bytes / 1024) : -1;
}

Memory MemoryOf(pid_t pid) { return {SizeKiB(pid, "status", "VmRSS"), SizeKiB(pid, "smaps_rollup", "Pss")}; }

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool TimedOut(Clock::time_point start) { return Clock::now() - start > kGiveUpAfter; }

void WaitForXInput(Display* display) {
  const int fd = ConnectionNumber(display);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  timeval wait{0, kEventWaitUs};
  select(fd + 1, &readable, nullptr, nullptr, &wait);
}

std::optional<Window> WaitForFirstMap(Display* display, Clock::time_point start) {
  while (!TimedOut(start)) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
    }
    WaitForXInput(display);
  }
  return std::nullopt;
}

bool CloseTo(unsigned long a, unsigned long b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > kColourTolerance) return false;
  }
  return true;
}

// The window may go before it is painted; that is not an error of ours.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool ShowsColour(Display* display, Window window, const PaintedPoint& point) {
  XImage* image = XGetImage(display, window, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return CloseTo(pixel, point.rgb);
}

bool WaitForPaint(Display* display, Window window, const PaintedPoint& point, Clock::time_point start) {
  while (!TimedOut(start)) {
    if (ShowsColour(display, window, point)) return true;
    usleep(kPixelPollUs);
  }
  return false;
}

pid_t Start(char** program) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(program[0], program);
    _exit(127);
  }
  return child;
}

void End(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: startup_probe [--painted X Y RRGGBB] PROGRAM [ARGS...]\n");
    return kUsageError;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: no X display\n");
    return kUsageError;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);

  const Clock::time_point start = Clock::now();
  const pid_t child = Start(arguments->program);
  const std::optional<Window> window = WaitForFirstMap(display, start);
  const double mappedMs = MillisecondsSince(start);
  const Memory mapped = MemoryOf(child);
  bool painted = false;
  double paintedMs = 0;
  Memory paintedMemory{};
  if (window && arguments->painted) {
    painted = WaitForPaint(display, *window, *arguments->painted, start);
    paintedMs = MillisecondsSince(start);
    paintedMemory = MemoryOf(child);
  }
  End(child);
  XCloseDisplay(display);

  if (!window) {
    std::fprintf(stderr, "startup_probe: %s mapped no window\n", arguments->program[0]);
    return 1;
  }
  if (arguments->painted && !painted) {
    std::fprintf(stderr, "startup_probe: %s never showed the colour\n", arguments->program[0]);
    return 1;
  }
  std::printf("{\"ms\":%.2f,\"rss_kib\":%ld,\"pss_kib\":%ld", mappedMs, mapped.rssKiB, mapped.pssKiB);
  if (arguments->painted) {
    std::printf(",\"painted_ms\":%.2f,\"painted_rss_kib\":%ld", paintedMs, paintedMemory.rssKiB);
  }
  std::printf("}\n");
  return 0;
}
