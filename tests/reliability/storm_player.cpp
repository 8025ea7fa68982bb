#include "storm_player.h"

#include <vector>

#include "tests/support/main_window_probe.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo::testing {

namespace {

using Kind = StormAct::Kind;

// Out of a thousand acts.
struct Weight {
  Kind kind;
  int perMille;
};
constexpr Weight kWeights[] = {
    {Kind::Click, 300},
    {Kind::KeyPress, 130},
    {Kind::KeyRepeat, 90},
    {Kind::KeyRelease, 110},
    {Kind::Tick, 260},
    {Kind::WaitForRealTick, 1},
    {Kind::FrameClickAtDueTick, 1},
    {Kind::FocusOtherWindow, 12},
    {Kind::FocusMainWindow, 25},
    {Kind::HideAndShow, 3},
    {Kind::Resize, 3},
    {Kind::ChangePalette, 1},
    {Kind::Idle, 65},
};

constexpr int kFirstArrowKey = 0;  // StormKeys(): Left, Right, then the others
constexpr int kArrowKeys = 2;
constexpr int kMostFramePointTries = 50;
// Real ticks are waited for only when they are this near, to keep the storm fast.
constexpr int kNearTickMs = 40;
constexpr int kMostWindowGrowth = 400;
const QSize kDesignedSize(567, 240);  // the client area as designed
constexpr int kPaletteSeeds = 1000;

}  // namespace

StormAct StormPlayer::Next(const MainWindow& window, const StormDesktop& desktop) {
  int roll = Below(1000);
  Kind kind = Kind::Idle;
  for (const Weight& weight : kWeights) {
    if (roll < weight.perMille) {
      kind = weight.kind;
      break;
    }
    roll -= weight.perMille;
  }
  const bool clockRuns = MainWindowProbe(window).ClockRuns();
  switch (kind) {
    case Kind::Click:
      return Click(window, desktop);
    case Kind::KeyPress:
    case Kind::KeyRepeat:
    case Kind::KeyRelease:
      return Key(desktop, Below(1000));
    case Kind::Tick:
      return clockRuns ? ActOf(Kind::Tick) : Click(window, desktop);
    case Kind::WaitForRealTick:
      return RealTickIsNear(window) ? ActOf(Kind::WaitForRealTick) : ActOf(Kind::Idle);
    case Kind::FrameClickAtDueTick: {
      if (!RealTickIsNear(window)) return ActOf(Kind::Tick);
      StormAct act = ActOf(Kind::FrameClickAtDueTick);
      act.press = act.release = OnFrameSurface(window, desktop);
      return act;
    }
    case Kind::FocusOtherWindow:
      return ActOf(Kind::FocusOtherWindow);
    case Kind::FocusMainWindow:
      return ActOf(desktop.MainWindowHasKeyboard() ? Kind::Idle : Kind::FocusMainWindow);
    case Kind::Resize: {
      StormAct act = ActOf(Kind::Resize);
      act.size = Below(3) == 0 ? kDesignedSize
                               : kDesignedSize + QSize(Below(kMostWindowGrowth), Below(kMostWindowGrowth));
      return act;
    }
    case Kind::HideAndShow: {
      StormAct act = ActOf(Kind::HideAndShow);
      act.keyboardStays = Below(2) == 0;
      return act;
    }
    case Kind::ChangePalette: {
      StormAct act = ActOf(Kind::ChangePalette);
      act.paletteSeed = Below(kPaletteSeeds);  // 0: back to the desktop's own
      return act;
    }
    default:
      return ActOf(kind);
  }
}

StormAct StormPlayer::Click(const MainWindow& window, const StormDesktop& desktop) {
  StormAct act = ActOf(Kind::Click);
  const int where = Below(100);
  if (where < 45) {
    act.press = InsideControl(MainWindowProbe(window).Cell(Below(kColumns), 0), window);
  } else if (where < 57) {
    act.press = OnFrameSurface(window, desktop);
  } else if (where < 75) {
    act.press = InsideAnyControl(window);
  } else {
    act.press = AnyPoint(window);
  }
  act.release = act.press;
  const int how = Below(100);
  if (how < 5) {
    act.release = AnyPoint(window);  // pressed here, let go there
  } else if (how < 8) {
    act.release = act.press + QPoint(Below(7) - 3, Below(7) - 3);  // a shaky hand
  } else if (how < 13) {
    act.clicks = 2;
  } else if (how < 18) {
    act.button = Below(2) == 0 ? Qt::RightButton : Qt::MiddleButton;
  }
  if (Below(20) == 0) act.modifiers = Qt::ShiftModifier;
  return act;
}

StormAct StormPlayer::Key(const StormDesktop& desktop, int perMille) {
  StormAct act;
  const auto anyKey = [this] {
    return Below(10) < 7 ? kFirstArrowKey + Below(kArrowKeys) : Below(int(StormKeys().size()));
  };
  const std::set<int>& held = desktop.heldKeys();
  if (perMille < 400) {
    act.kind = Kind::KeyPress;
    act.key = anyKey();
  } else if (perMille < 650 && !held.empty()) {
    act.kind = Kind::KeyRepeat;
    act.key = *std::next(held.begin(), Below(int(held.size())));
  } else {
    act.kind = Kind::KeyRelease;
    // Now and then a release that comes without its press, as after a key
    // that went down before the program started.
    act.key = !held.empty() && Below(10) != 0 ? *std::next(held.begin(), Below(int(held.size()))) : anyKey();
  }
  if (Below(10) == 0) act.modifiers = Below(2) == 0 ? Qt::ShiftModifier : Qt::ControlModifier;
  return act;
}

QPoint StormPlayer::AnyPoint(const MainWindow& window) {
  return {Below(window.width()), Below(window.height())};
}

QPoint StormPlayer::InsideControl(const QWidget& control, const MainWindow& window) {
  const QPoint local(Below(std::max(1, control.width())), Below(std::max(1, control.height())));
  return control.mapTo(&window, local);
}

// Every control as likely as another; each segment of the tick bar counts
// as a control of its own.
QPoint StormPlayer::InsideAnyControl(const MainWindow& window) {
  std::vector<QRect> places;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const auto* bar = qobject_cast<const TickBarView*>(control);
    if (!bar) {
      places.emplace_back(control->mapTo(&window, QPoint(0, 0)), control->size());
      continue;
    }
    for (int i = 0; i < kTickSegments; ++i) {
      const QRect segment = MainWindowProbe(window).SegmentGeometry(i);
      places.emplace_back(bar->parentWidget()->mapTo(&window, segment.topLeft()), segment.size());
    }
  }
  const QRect place = places[Below(int(places.size()))];
  return place.topLeft() + QPoint(Below(std::max(1, place.width())), Below(std::max(1, place.height())));
}

QPoint StormPlayer::OnFrameSurface(const MainWindow& window, const StormDesktop& desktop) {
  const QRect frame = MainWindowProbe(window).Frame().geometry();
  for (int attempt = 0; attempt < kMostFramePointTries; ++attempt) {
    const QPoint point(frame.left() + Below(frame.width()), frame.top() + Below(frame.height()));
    if (desktop.ControlAt(point) == &MainWindowProbe(window).Frame()) return point;
  }
  return frame.topLeft() + QPoint(2, frame.height() / 2);
}

bool StormPlayer::RealTickIsNear(const MainWindow& window) const {
  return MainWindowProbe(window).ClockRuns() && MainWindowProbe(window).ClockRemainingTime() <= kNearTickMs;
}

}  // namespace tavrilo::testing
