#include "storm_desktop.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <thread>

#include "tests/support/main_window_probe.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"

namespace tavrilo::testing {

namespace {

// Apart by more than any double-click interval, unless a double click is meant.
constexpr unsigned long kMsBetweenClicks = 1000;
constexpr unsigned long kMsWithinADoubleClick = 60;
constexpr int kMostWaitForActivationMs = 1000;
constexpr int kTickLateMs = 300;

const char* const kLeft = "left";
const char* const kRight = "right";
const char* const kOther = "other";

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool IsBottomCell(const QWidget* control, int* column) {
  const auto* label = qobject_cast<const LabelView*>(control);
  if (!label) return false;
  const LabelPlace place = label->place();
  if (place.role != LabelRole::Cell || place.index >= kColumns) return false;
  *column = place.index;
  return true;
}

std::string PressLine(const StormKey& key, bool away) {
  return std::string("press ") + key.scriptName + (away ? " away" : "");
}

QPalette PaletteFrom(int seed) {
  const QColor base = QColor::fromHsv(seed % 360, 40 + seed % 200, 60 + seed % 190);
  return QPalette(base);
}

}  // namespace

const std::vector<StormKey>& StormKeys() {
  static const std::vector<StormKey> keys = {
      {Qt::Key_Left, kLeft, ""},    {Qt::Key_Right, kRight, ""},    {Qt::Key_Up, kOther, ""},
      {Qt::Key_Down, kOther, ""},   {Qt::Key_A, kOther, "a"},       {Qt::Key_Space, kOther, " "},
      {Qt::Key_Escape, kOther, ""}, {Qt::Key_Return, kOther, "\r"}, {Qt::Key_Tab, kOther, "\t"},
      {Qt::Key_Shift, kOther, ""},  {Qt::Key_F4, kOther, ""},
  };
  return keys;
}

const char* NameOf(StormAct::Kind kind) {
  using Kind = StormAct::Kind;
  switch (kind) {
    case Kind::Click:
      return "click";
    case Kind::KeyPress:
      return "key press";
    case Kind::KeyRepeat:
      return "key repeat";
    case Kind::KeyRelease:
      return "key release";
    case Kind::FocusOtherWindow:
      return "keyboard to another window";
    case Kind::FocusMainWindow:
      return "keyboard back";
    case Kind::Tick:
      return "tick";
    case Kind::WaitForRealTick:
      return "real tick";
    case Kind::FrameClickAtDueTick:
      return "frame click at a due tick";
    case Kind::Resize:
      return "resize";
    case Kind::HideAndShow:
      return "hide and show";
    case Kind::ChangePalette:
      return "palette change";
    case Kind::Idle:
      return "idle";
  }
  return "?";
}

StormDesktop::StormDesktop(QWidget& otherWindow)
    : other_(otherWindow), originalPalette_(QApplication::palette()) {}

void StormDesktop::Attach(MainWindow& window, std::function<void()> onTick) {
  window_ = &window;
  QObject::connect(&MainWindowProbe(window).Clock(), &GameClock::ticked, &window,
                   [this, onTick = std::move(onTick)] {
                     ++ticksSeen_;
                     onTick();
                   });
}

bool StormDesktop::MainWindowHasKeyboard() const {
  return window_ && QGuiApplication::focusWindow() == window_->windowHandle();
}

QWidget* StormDesktop::ControlAt(QPoint point) const {
  QWidget* control = window_->childAt(point);
  return control ? control : window_;
}

ScriptLines StormDesktop::LinesFor(const StormAct& act) const {
  using Kind = StormAct::Kind;
  const auto releasesOnFocusLoss = [this] {
    const bool keysAreWithUs = MainWindowHasKeyboard() || QApplication::activeWindow() == window_;
    return keysAreWithUs ? ScriptLines{"release left", "release right"} : ScriptLines{};
  };
  switch (act.kind) {
    case Kind::Click:
    case Kind::FrameClickAtDueTick: {
      if (act.button != Qt::LeftButton) return {};
      // The control that took the press takes the release too, and counts it
      // as a click only if the release is still over it.
      const QWidget* grabber = ControlAt(act.press);
      if (!grabber->rect().contains(grabber->mapFrom(window_, act.release))) return {};
      int column = 0;
      std::string line;
      if (IsBottomCell(grabber, &column)) line = "click cell " + std::to_string(column);
      if (grabber == &MainWindowProbe(*window_).Frame()) line = "click frame";
      if (line.empty()) return {};
      // The second press of a double click is no click of its own.
      return {line};
    }
    case Kind::KeyPress:
    case Kind::KeyRepeat: {
      if (!QGuiApplication::focusWindow()) return {};
      return {PressLine(StormKeys()[act.key], !MainWindowHasKeyboard())};
    }
    case Kind::KeyRelease:
      if (!QGuiApplication::focusWindow()) return {};
      return {std::string("release ") + StormKeys()[act.key].scriptName};
    case Kind::FocusOtherWindow:
      return releasesOnFocusLoss();
    case Kind::HideAndShow: {
      // Hiding the active window deactivates it, whoever keeps the keyboard.
      const bool deactivated = QApplication::activeWindow() == window_;
      return deactivated || !act.keyboardStays ? releasesOnFocusLoss() : ScriptLines{};
    }
    default:
      return {};
  }
}

std::string StormDesktop::Perform(const StormAct& act) {
  using Kind = StormAct::Kind;
  switch (act.kind) {
    case Kind::Click:
      SendClicks(act);
      return "";
    case Kind::KeyPress:
      held_.insert(act.key);
      SendKey(QGuiApplication::focusWindow(), QEvent::KeyPress, act.key, act.modifiers, false);
      return "";
    case Kind::KeyRepeat:
      SendKey(QGuiApplication::focusWindow(), QEvent::KeyRelease, act.key, act.modifiers, true);
      SendKey(QGuiApplication::focusWindow(), QEvent::KeyPress, act.key, act.modifiers, true);
      return "";
    case Kind::KeyRelease:
      held_.erase(act.key);
      SendKey(QGuiApplication::focusWindow(), QEvent::KeyRelease, act.key, act.modifiers, false);
      return "";
    case Kind::FocusOtherWindow:
      return MoveKeyboardTo(other_);
    case Kind::FocusMainWindow:
      return MoveKeyboardTo(*window_);
    case Kind::Tick:
      // The clock's own timer is what fires in play; here it fires at once.
      ++fastTicks_;
      emit MainWindowProbe(*window_).Clock().ticked();
      return "";
    case Kind::WaitForRealTick:
      return WaitForATick(MainWindowProbe(*window_).ClockRemainingTime() + kTickLateMs);
    case Kind::FrameClickAtDueTick: {
      const int due = MainWindowProbe(*window_).ClockRemainingTime();
      std::this_thread::sleep_for(std::chrono::milliseconds(due + 1));
      // The click comes before the overdue tick, which fires at the next turn
      // of the loop, unless the click's scroll ended the game and its clock.
      SendClicks(act);
      if (ProgramEnded()) return "";
      return WaitForATick(kTickLateMs);
    }
    case Kind::Resize:
      window_->resize(act.size);
      ProcessEvents();
      return "";
    case Kind::HideAndShow: {
      // A window manager gives the keyboard to another window while this one
      // is away, and back when it returns; a bare platform may leave it be.
      const bool hadKeyboard = MainWindowHasKeyboard();
      window_->hide();
      ProcessEvents();
      std::string problem = act.keyboardStays ? "" : MoveKeyboardTo(other_);
      if (ProgramEnded()) return problem;
      window_->show();
      ProcessEvents();
      if (problem.empty() && hadKeyboard && !act.keyboardStays) problem = MoveKeyboardTo(*window_);
      // Showing a window may give it the keyboard; taking it away would need
      // releases that the act did not foresee.
      if (problem.empty() && act.keyboardStays && hadKeyboard && !MainWindowHasKeyboard() &&
          !ProgramEnded()) {
        problem = "the keyboard left the window while it was away";
      }
      return problem;
    }
    case Kind::ChangePalette:
      QApplication::setPalette(act.paletteSeed == 0 ? originalPalette_ : PaletteFrom(act.paletteSeed));
      return "";
    case Kind::Idle:
      ProcessEvents();
      return "";
  }
  return "unknown act";
}

void StormDesktop::SendClicks(const StormAct& act) {
  QWindow* window = window_->windowHandle();
  const QPointF press(act.press);
  const QPointF release(act.release);
  for (int click = 0; click < act.clicks; ++click) {
    timestamp_ += click == 0 ? kMsBetweenClicks : kMsWithinADoubleClick;
    qt_handleMouseEvent(window, press, window_->mapToGlobal(press), act.button, act.button,
                        QEvent::MouseButtonPress, act.modifiers, int(timestamp_));
    if (release != press) {
      qt_handleMouseEvent(window, release, window_->mapToGlobal(release), act.button, Qt::NoButton,
                          QEvent::MouseMove, act.modifiers, int(++timestamp_));
    }
    qt_handleMouseEvent(window, release, window_->mapToGlobal(release), Qt::NoButton, act.button,
                        QEvent::MouseButtonRelease, act.modifiers, int(++timestamp_));
    inputEvents_ += release != press ? 3 : 2;
  }
}

void StormDesktop::SendKey(QWindow* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                           bool repeat) {
  if (!target) return;  // no window has the keyboard: the key goes nowhere
  const StormKey& stormKey = StormKeys()[key];
  qt_handleKeyEvent(target, type, stormKey.key, modifiers, QString::fromLatin1(stormKey.text), repeat);
  ++inputEvents_;
}

bool StormDesktop::ProgramEnded() const { return window_ && MainWindowProbe(*window_).CurrentGame().ended; }

std::string StormDesktop::MoveKeyboardTo(QWidget& window) {
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (QGuiApplication::focusWindow() != window.windowHandle()) {
    if (&window == window_ && ProgramEnded()) return "";
    if (waited.elapsed() > kMostWaitForActivationMs) return "the keyboard did not move to the window";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return "";
}

std::string StormDesktop::WaitForATick(int waitMs) {
  const long before = ticksSeen_;
  QElapsedTimer waited;
  waited.start();
  while (ticksSeen_ == before) {
    if (waited.elapsed() > waitMs) return "the clock's timer did not fire";
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return "";
}

}  // namespace tavrilo::testing
