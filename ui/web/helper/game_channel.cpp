#include "game_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/common/web_channel/web_channel.h"

namespace tavrilo {

namespace {

constexpr int kFirstPrivateFd = 3;
constexpr int kReadChunk = 1024;

// False after saying on stderr which step failed, and why.
bool Succeeded(int result, const char* step) {
  if (result >= 0) return true;
  std::fprintf(stderr, "tavrilo-web: cannot take the game's pipe: %s: %s\n", step, std::strerror(errno));
  return false;
}

bool MoveToPrivateFd(int fd, int* privateFd, const char* step) {
  *privateFd = fcntl(fd, F_DUPFD_CLOEXEC, kFirstPrivateFd);
  return Succeeded(*privateFd, step);
}

bool ReadNothingOn(int fd) {
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (!Succeeded(devNull, "opening /dev/null")) return false;
  const bool replaced = Succeeded(dup2(devNull, fd), "emptying standard input");
  close(devNull);
  return replaced;
}

}  // namespace

std::optional<GamePipe> TakeGamePipe() {
  GamePipe pipe{-1, -1};
  if (MoveToPrivateFd(STDIN_FILENO, &pipe.commandFd, "moving standard input") &&
      MoveToPrivateFd(STDOUT_FILENO, &pipe.reportFd, "moving standard output") &&
      ReadNothingOn(STDIN_FILENO) &&
      Succeeded(dup2(STDERR_FILENO, STDOUT_FILENO), "sending standard output to standard error"))
    return pipe;
  for (const int fd : {pipe.commandFd, pipe.reportFd})
    if (fd >= 0) close(fd);
  return std::nullopt;
}

GameChannel::GameChannel(GamePipe pipe, QObject* parent)
    : QObject(parent),
      commandFd_(pipe.commandFd),
      reportFd_(pipe.reportFd),
      commandsReady_(new QSocketNotifier(pipe.commandFd, QSocketNotifier::Read, this)),
      commands_(web_link::kMaxLineLength) {
  connect(commandsReady_, &QSocketNotifier::activated, this, &GameChannel::ReadCommands);
}

GameChannel::~GameChannel() {
  close(commandFd_);
  close(reportFd_);
}

void GameChannel::Report(std::string_view report) {
  std::string line(report);
  line += '\n';
  // A game that is gone reads nothing; its closed pipe ends us anyway.
  while (write(reportFd_, line.data(), line.size()) < 0 && errno == EINTR) {
  }
}

void GameChannel::ReadCommands() {
  char bytes[kReadChunk];
  const ssize_t count = read(commandFd_, bytes, sizeof bytes);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) {
    commandsReady_->setEnabled(false);
    emit gameGone();
    return;
  }
  for (const QByteArray& line : commands_.Feed(QByteArrayView(bytes, count))) {
    if (line == QByteArrayView(web_link::kOpenCommand.data(), qsizetype(web_link::kOpenCommand.size())))
      emit openRequested();
  }
}

}  // namespace tavrilo
