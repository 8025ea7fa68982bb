#include "key_state_feeder.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "game/key_state.h"

namespace tavrilo {

namespace {

constexpr int kUntrackedKey = 0;

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return kVirtualKeyLeft;
    case Qt::Key_Right:
      return kVirtualKeyRight;
    default:
      return kUntrackedKey;
  }
}

}  // namespace

KeyStateFeeder::KeyStateFeeder(const QWidget& window, QObject* parent) : QObject(parent), window_(window) {}

// A key event passes here more than once on its way to a widget (once for the
// native window, once for the widget); pressing or releasing twice is the same
// as once.
bool KeyStateFeeder::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = VirtualKey(static_cast<QKeyEvent*>(event)->key());
      if (key != kUntrackedKey) emit keyPressed(key);
      break;
    }
    case QEvent::KeyRelease: {
      // X11 repeats a held key as release/press pairs flagged as repeats: the
      // key is still down.
      const auto* keyEvent = static_cast<QKeyEvent*>(event);
      const int key = VirtualKey(keyEvent->key());
      if (key != kUntrackedKey && !keyEvent->isAutoRepeat()) emit keyReleased(key);
      break;
    }
    case QEvent::ApplicationStateChange:
      // Once the keyboard has gone elsewhere no release comes for a key still
      // held, so every key counts as released.
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
        emit allKeysReleased();
      }
      break;
    case QEvent::WindowDeactivate:
      if (watched == &window_) emit allKeysReleased();
      break;
    case QEvent::FocusOut:
      // A window hidden and shown again can hold the keyboard without counting
      // as active, and then loses it with no deactivation: only its native
      // window hears of it.
      if (watched == static_cast<QObject*>(window_.windowHandle())) emit allKeysReleased();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tavrilo
