#pragma once

#include <QObject>

#include "game/key_state.h"

class QWidget;

namespace tavrilo {

// Feeds the game's key-state query from the real keyboard: an application-
// wide event filter that sees every key press and release before any widget.
class KeyStateFeeder final : public QObject {
  Q_OBJECT

 public:
  // window is the main window; keys must outlive the feeder.
  KeyStateFeeder(KeyStateQuery& keys, const QWidget& window, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyStateQuery& keys_;
  const QWidget& window_;
};

}  // namespace tavrilo
