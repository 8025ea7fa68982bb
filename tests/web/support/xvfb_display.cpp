#include "tests/web/support/xvfb_display.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tavrilo::test {

namespace {

constexpr int kFirstDisplay = 51;
constexpr int kLastDisplay = 59;
constexpr int kReadyTimeoutMs = 10000;
// Other tests may hold every display of the range for a while.
constexpr auto kFreeDisplayTimeout = std::chrono::seconds(60);
constexpr auto kRetryPause = std::chrono::milliseconds(200);
constexpr char kScreen[] = "1280x1024x24";
// Two of our tests starting servers at once could pick the same number.
constexpr char kStartLock[] = "/tmp/tavrilo-xvfb-start.lock";

class StartLock {
 public:
  StartLock() : fd_(open(kStartLock, O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~StartLock() {
    if (fd_ >= 0) close(fd_);
  }

 private:
  int fd_;
};

bool AcceptsClients(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  XCloseDisplay(connection);
  return true;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
  const auto deadline = std::chrono::steady_clock::now() + kFreeDisplayTimeout;
  do {
    {
      const StartLock lock;
      for (int number = kFirstDisplay; number <= kLastDisplay; ++number)
        if (TryStart(number)) return;
    }
    std::this_thread::sleep_for(kRetryPause);
  } while (std::chrono::steady_clock::now() < deadline);
  throw std::runtime_error("no free X display in :51..:59");
}

XvfbDisplay::~XvfbDisplay() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

// Xvfb writes its display number to -displayfd once it accepts clients, and
// exits at once when another server holds the number.
bool XvfbDisplay::TryStart(int number) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const std::string display = ":" + std::to_string(number);
  const pid_t pid = fork();
  if (pid == 0) {
    // A test that crashes must not leave its X server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ready[1], 3);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", "-displayfd", "3",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  pollfd readable{ready[0], POLLIN, 0};
  char digits[16] = {};
  const bool started =
      pid > 0 && poll(&readable, 1, kReadyTimeoutMs) == 1 && read(ready[0], digits, sizeof digits - 1) > 0;
  close(ready[0]);
  if (!started || !AcceptsClients(display)) {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return false;
  }
  pid_ = pid;
  name_ = display;
  return true;
}

}  // namespace tavrilo::test
