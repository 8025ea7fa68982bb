#pragma once

#include <QObject>
#include <QTimer>

namespace tavrilo {

// The game clock: a QTimer that runs at the game's pace while the game says
// the clock runs.
class GameClock final : public QObject {
  Q_OBJECT

 public:
  explicit GameClock(QObject* parent = nullptr);

  // A new pace counts from now, which is the tick that set it. Switching on a
  // clock that already runs leaves its period alone: a held arrow key
  // switches it on many times a second and must not hold the tick back.
  void Follow(int paceMs, bool running);

 signals:
  void ticked();

 private:
  QTimer* timer_;
};

}  // namespace tavrilo
