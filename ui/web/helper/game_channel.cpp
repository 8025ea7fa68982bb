#include "game_channel.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "ui/common/web_channel/web_link_protocol.h"

namespace tavrilo {

namespace {

constexpr int kFirstPrivateFd = 3;
constexpr int kReadChunk = 1024;

int MoveToPrivateFd(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, kFirstPrivateFd); }

void ReadNothingOn(int fd) {
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  dup2(devNull, fd);
  close(devNull);
}

}  // namespace

GamePipe TakeGamePipe() {
  const GamePipe pipe{MoveToPrivateFd(STDIN_FILENO), MoveToPrivateFd(STDOUT_FILENO)};
  ReadNothingOn(STDIN_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return pipe;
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
