#pragma once

// The helper's end of the pipe from the game: commands in on what was
// standard input, reports out on what was standard output.

#include <QObject>
#include <optional>
#include <string_view>

#include "ui/common/web_channel/web_channel.h"

class QSocketNotifier;

namespace tavrilo {

struct GamePipe {
  int commandFd;
  int reportFd;
};

// Moves the game's pipe off standard input and output, so that the browser's
// child processes never hold it and no stray output of a library can pass for
// a report. Standard output then goes to standard error. Nothing when a step
// fails: it says which in one line on standard error, and the helper ends
// (the game plays on without its web window).
std::optional<GamePipe> TakeGamePipe();

class GameChannel : public QObject {
  Q_OBJECT

 public:
  // Owns the pipe's descriptors; needs the application's event loop.
  explicit GameChannel(GamePipe pipe, QObject* parent = nullptr);
  ~GameChannel() override;

  void Report(std::string_view report);

 signals:
  void openRequested();
  // The game closed its end: it quit, ended or died.
  void gameGone();

 private:
  void ReadCommands();

  int commandFd_;
  int reportFd_;
  QSocketNotifier* commandsReady_;
  LineSplitter commands_;
};

}  // namespace tavrilo
