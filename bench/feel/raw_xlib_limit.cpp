// The limit: the game's work on the screen done by the plainest X client
// there is. One window at the game's place and size; the Right key moves a
// highlight over the bottom row (two cells drawn), a click on the frame's
// surface draws all forty cells anew, and a clock on a kernel timer, due at
// exact multiples of its interval, takes a tick-bar segment away at every
// tick and writes the title. No toolkit, no double buffering, no round
// trips: each change is drawn straight into the window and flushed.
//
//   bench_feel_raw_xlib [--swing]     (--swing: the pace swings from the start)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "feel_layout.h"

namespace tavrilo::bench::feel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kFrameFill = 0x89B79C;
constexpr unsigned long kCellFill = 0xF4ECBB;
constexpr unsigned long kOtherCellFill = 0xBBCFAB;
constexpr unsigned long kHighlight = 0x0000FF;
constexpr unsigned long kSegmentFill = 0xFF8080;
constexpr unsigned long kBorder = 0x000000;

class Limit {
 public:
  Limit(Display* display, bool swing) : display_(display), swing_(swing) {
    const int screen = DefaultScreen(display);
    window_ = XCreateSimpleWindow(display, RootWindow(display, screen), kWindowLeft, kWindowTop, kWindowWidth,
                                  kWindowHeight, 0, 0, kFrameFill);
    XStoreName(display, window_, "Tavrilo limit");
    XSelectInput(display, window_, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask);
    gc_ = XCreateGC(display, window_, 0, nullptr);
    XMapWindow(display, window_);
    timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    due_ = Clock::now();
    ArmNextTick();
  }

  int Run() {
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {timer_, POLLIN, 0}};
    for (;;) {
      XFlush(display_);
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
      }
      XFlush(display_);
      if (poll(fds, 2, -1) < 0) return 1;
      if (fds[1].revents & POLLIN) Tick();
      if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) return 0;
    }
  }

 private:
  void Fill(const Rect& rect, unsigned long colour) {
    XSetForeground(display_, gc_, colour);
    XFillRectangle(display_, window_, gc_, rect.x, rect.y, rect.width, rect.height);
  }

  void DrawCell(int col, int row) {
    const Rect cell = CellRect(col, row);
    const bool highlighted = row == 0 && col == cursor_;
    Fill(cell, highlighted ? kHighlight : ((col + row + shade_) % 2 ? kCellFill : kOtherCellFill));
    XSetForeground(display_, gc_, kBorder);
    XDrawRectangle(display_, window_, gc_, cell.x, cell.y, cell.width - 1, cell.height - 1);
  }

  void DrawBoard() {
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) DrawCell(col, row);
    }
  }

  void DrawTickBar() {
    Fill(kTickBar, kFrameFill);
    for (int i = 0; i < segmentsShown_; ++i) Fill(SegmentRect(i), kSegmentFill);
  }

  void Handle(XEvent& event) {
    switch (event.type) {
      case Expose:
        if (event.xexpose.count != 0) return;
        Fill({0, 0, kWindowWidth, kWindowHeight}, kFrameFill);
        DrawBoard();
        DrawTickBar();
        return;
      case KeyPress:
        if (XLookupKeysym(&event.xkey, 0) != XK_Right) return;
        cursor_ = (cursor_ + 1) % kColumns;
        DrawCell((cursor_ + kColumns - 1) % kColumns, 0);
        DrawCell(cursor_, 0);
        return;
      case ButtonPress:
        pressed_ = event.xbutton.button == Button1;
        return;
      case ButtonRelease:
        if (!pressed_ || event.xbutton.button != Button1) return;
        pressed_ = false;
        ++shade_;
        DrawBoard();
        return;
      default:
        return;
    }
  }

  void ArmNextTick() {
    due_ += std::chrono::milliseconds(interval_);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(due_.time_since_epoch()).count();
    itimerspec when{};
    when.it_value.tv_sec = ns / 1'000'000'000;
    when.it_value.tv_nsec = ns % 1'000'000'000;
    timerfd_settime(timer_, TFD_TIMER_ABSTIME, &when, nullptr);
  }

  void Tick() {
    std::uint64_t expirations = 0;
    if (read(timer_, &expirations, sizeof expirations) != sizeof expirations) return;
    ++ticks_;
    if (ticks_ % kTicksPerScroll == 0 && swing_) {
      pace_.Step();
      interval_ = pace_.interval;
    }
    ArmNextTick();
    const std::string title = std::to_string(ticks_);
    XStoreName(display_, window_, title.c_str());
    // Seven segments go one by one from the right; the eighth tick brings
    // them all back.
    const int previouslyShown = segmentsShown_;
    segmentsShown_ = ticks_ % kTicksPerScroll == 0 ? kSegments : kSegments - ticks_ % kTicksPerScroll;
    if (segmentsShown_ < previouslyShown) {
      Fill(SegmentRect(segmentsShown_), kFrameFill);
      if (segmentsShown_ > 0) Fill(SegmentRect(segmentsShown_ - 1), kSegmentFill);
    } else {
      DrawTickBar();
    }
    XFlush(display_);
  }

  Display* display_;
  bool swing_;
  Window window_ = 0;
  GC gc_ = nullptr;
  int timer_ = -1;
  Clock::time_point due_;
  int interval_ = 500;
  Swing pace_;
  long ticks_ = 0;
  int segmentsShown_ = kSegments;
  int cursor_ = 0;
  int shade_ = 0;
  bool pressed_ = false;
};

}  // namespace
}  // namespace tavrilo::bench::feel

int main(int argc, char** argv) {
  const bool swing = argc > 1 && std::strcmp(argv[1], "--swing") == 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_feel_raw_xlib: no display\n");
    return 1;
  }
  return tavrilo::bench::feel::Limit(display, swing).Run();
}
