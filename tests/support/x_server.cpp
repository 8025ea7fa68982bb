#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "deadline.h"

namespace tavrilo::testing {

namespace {

using namespace std::chrono_literals;

constexpr int kAnnounceFd = 3;
constexpr auto kStartTimeout = 10s;
constexpr auto kStopTimeout = 5s;
constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kScreen = "1280x1024x24";

// What Xvfb writes on -displayfd: its display number and a line end.
std::string ReadAnnouncement(int fd) {
  std::string announced;
  const auto deadline = std::chrono::steady_clock::now() + Scaled(kStartTimeout);
  while (announced.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the time left is worked out
    // anew.
    if (poll(&ready, 1, int(left.count())) <= 0) continue;
    char bytes[32];
    const ssize_t count = read(fd, bytes, sizeof bytes);
    if (count <= 0) break;  // it ended without a display
    announced.append(bytes, std::size_t(count));
  }
  return announced;
}

}  // namespace

XServer::XServer() {
  int announce[2];
  if (pipe2(announce, O_CLOEXEC) != 0) {
    failure_ = "no pipe for Xvfb";
    return;
  }
  const std::string fd = std::to_string(kAnnounceFd);
  // -noreset: by default the server resets when its last client leaves,
  // and refuses the next one meanwhile; on a loaded machine a program that
  // connects just after a short-lived client (xdotool, the accessibility
  // bus setting its address) would find no display.
  std::vector<const char*> argv = {kXvfb, "-screen",  "0",          kScreen,    "-nolisten",
                                   "tcp", "-noreset", "-displayfd", fd.c_str(), nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    // A test that dies must not leave its X server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, STDIN_FILENO);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    dup2(announce[1], kAnnounceFd);  // dup2 clears close-on-exec
    execv(kXvfb, const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(announce[1]);
  const std::string announced = pid_ > 0 ? ReadAnnouncement(announce[0]) : "";
  close(announce[0]);
  const std::size_t digits = announced.find_first_not_of("0123456789");
  if (digits != std::string::npos && digits > 0 && announced[digits] == '\n') {
    display_ = ":" + announced.substr(0, digits);
    return;
  }
  failure_ = pid_ > 0
                 ? "Xvfb named no display within " + std::to_string(Scaled(kStartTimeout).count()) + " ms"
                 : "Xvfb could not be started";
  Kill();
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // With WNOHANG, waitpid returns 0 while the server still runs; any other result means there is
  // nothing left to wait for.
  const bool stopped = WaitUntil("the X server to stop", kStopTimeout,
                                 [this] { return waitpid(pid_, nullptr, WNOHANG) != 0; });
  if (!stopped) Kill();
}

std::map<std::string, std::string> XServer::ProgramEnvironment() const {
  return {{"DISPLAY", display_}, {"DBUS_SESSION_BUS_ADDRESS", kNoSessionBus}};
}

void XServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Once reaped, the process id may be reused, so it is dropped; a second Kill and the destructor
  // then do nothing.
  pid_ = -1;
}

bool ShowThisProcessOn(const XServer& server) {
  if (!server.running()) {
    std::fprintf(stderr, "no X server: %s\n", server.failure().c_str());
    return false;
  }
  for (const auto& [name, value] : server.ProgramEnvironment()) setenv(name.c_str(), value.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return true;
}

}  // namespace tavrilo::testing
