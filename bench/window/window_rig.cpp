#include "window_rig.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "tests/support/main_window_probe.h"

namespace tavrilo::bench {

namespace {

// Left of the first column, below the caption strip.
constexpr QPoint kFrameSurface{20, 100};

void SendToNativeWindow(QWidget& control, QEvent& event) {
  QCoreApplication::sendEvent(control.window()->windowHandle(), &event);
}

// The buttons argument is the state after the event: left on a press, none on a release.
void SendMouse(QWidget& control, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  const QPointF inWindow = control.mapTo(control.window(), local);
  const QPointF global = control.mapToGlobal(local);
  QMouseEvent event(type, inWindow, global, Qt::LeftButton, buttons, Qt::NoModifier);
  SendToNativeWindow(control, event);
}

void SendKey(MainWindow& window, QEvent::Type type, Qt::Key key) {
  QKeyEvent event(type, key, Qt::NoModifier);
  SendToNativeWindow(window, event);
}

}  // namespace

Game& GameOf(MainWindow& window) { return const_cast<Game&>(testing::MainWindowProbe(window).CurrentGame()); }

void ShowAndPaint(MainWindow& window) {
  window.show();
  // show() does not promise an exposed window, so events are pumped until the native handle exists
  // and is exposed.
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
  RepaintNow();
}

void RepaintNow() { QCoreApplication::sendPostedEvents(); }

void Click(QWidget& control, QPoint local) {
  SendMouse(control, QEvent::MouseButtonPress, local, Qt::LeftButton);
  SendMouse(control, QEvent::MouseButtonRelease, local, Qt::NoButton);
}

void PressAndRelease(MainWindow& window, Qt::Key key) {
  SendKey(window, QEvent::KeyPress, key);
  SendKey(window, QEvent::KeyRelease, key);
}

QPoint FrameSurfacePoint() { return kFrameSurface; }

}  // namespace tavrilo::bench
