#pragma once

#include <QObject>

class QWidget;

namespace tavrilo {

// Hears the real keyboard for the game's key-state query: an application-
// wide event filter that sees every key press and release before any widget,
// and tells of the tracked keys as virtual keys.
class KeyStateFeeder final : public QObject {
  Q_OBJECT

 public:
  // window is the main window.
  explicit KeyStateFeeder(const QWidget& window, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void keyPressed(int virtualKey);
  void keyReleased(int virtualKey);
  // The keyboard went elsewhere: no release will come for a key still held.
  void allKeysReleased();

 private:
  const QWidget& window_;
};

}  // namespace tavrilo
