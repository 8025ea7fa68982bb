#include "weston_server.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "deadline.h"
#include "process_group.h"

namespace tavrilo::testing {

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kReplyTimeout = 5s;
constexpr auto kStopTimeout = 5s;
constexpr char kWaylandSocket[] = "tavrilo-test";
constexpr char kControlVariable[] = "TAVRILO_WESTON_CONTROL";

int ConnectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  return -1;
}

// "window X Y WIDTH HEIGHT APP_ID\tTITLE"
std::optional<WestonWindow> ParseWindow(const std::string& line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(0, tab));
  std::string word;
  WestonWindow window;
  fields >> word >> window.x >> window.y >> window.width >> window.height >> window.appId;
  if (!fields || word != "window" || (fields >> word)) return std::nullopt;
  window.title = line.substr(tab + 1);
  return window;
}

}  // namespace

WestonServer::WestonServer(const std::string& weston, const std::string& testInputModule) {
  std::string folder = (std::filesystem::temp_directory_path() / "tavrilo-weston-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    failure_ = "no runtime folder";
    return;
  }
  runtimeDir_ = folder;
  const std::string control = runtimeDir_ + "/control";
  ProgramLaunch launch;
  launch.arguments = {weston,
                      "--backend=headless-backend.so",
                      "--use-pixman",
                      std::string("--socket=") + kWaylandSocket,
                      "--idle-time=0",
                      "--no-config",
                      "--modules=" + testInputModule};
  launch.environment = {{"XDG_RUNTIME_DIR", runtimeDir_}, {kControlVariable, control}};
  launch.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY"};
  launch.stderrPath = runtimeDir_ + "/weston.log";
  weston_ = std::make_unique<ProcessGroup>(launch);
  if (!weston_->started()) {
    failure_ = "weston does not start";
    return;
  }
  bool ended = false;
  WaitUntil("weston's test input to answer", kStartTimeout, [&] {
    ended = !weston_->LeaderRuns();
    if (!ended) control_ = ConnectTo(control);
    return ended || control_ >= 0;
  });
  if (ended)
    failure_ = "weston ended at start:\n" + Log();
  else if (control_ < 0)
    failure_ = "weston's test input never answered:\n" + Log();
}

WestonServer::~WestonServer() {
  if (control_ >= 0) close(control_);
  if (weston_ && weston_->LeaderRuns()) {
    Signal(weston_->leader(), SIGTERM);
    weston_->WaitForExit(kStopTimeout);
  }
  weston_.reset();  // kills whatever is left
  if (!runtimeDir_.empty()) std::filesystem::remove_all(runtimeDir_);
}

std::map<std::string, std::string> WestonServer::ClientEnvironment() const {
  return {
      {"XDG_RUNTIME_DIR", runtimeDir_}, {"WAYLAND_DISPLAY", kWaylandSocket}, {"QT_QPA_PLATFORM", "wayland"}};
}

bool WestonServer::Send(const std::string& command) {
  if (control_ < 0) return false;
  const std::string line = command + '\n';
  std::size_t sent = 0;
  while (sent < line.size()) {
    const ssize_t wrote = write(control_, line.data() + sent, line.size() - sent);
    if (wrote <= 0) return false;
    sent += std::size_t(wrote);
  }
  return true;
}

std::optional<std::string> WestonServer::ReadLine() {
  const auto deadline = std::chrono::steady_clock::now() + Scaled(kReplyTimeout);
  while (pending_.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd readable{control_, POLLIN, 0};
    if (poll(&readable, 1, int(left.count())) <= 0) continue;
    char bytes[512];
    const ssize_t got = read(control_, bytes, sizeof bytes);
    if (got <= 0) return std::nullopt;
    pending_.append(bytes, std::size_t(got));
  }
  const std::size_t end = pending_.find('\n');
  const std::string line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  return line;
}

std::vector<WestonWindow> WestonServer::Windows() {
  std::vector<WestonWindow> windows;
  if (!Send("windows")) return windows;
  while (const auto line = ReadLine()) {
    if (*line == "end") break;
    const std::optional<WestonWindow> window = ParseWindow(*line);
    if (!window) break;
    windows.push_back(*window);
  }
  return windows;
}

std::optional<WestonWindow> WestonServer::FindWindow(const std::string& title) {
  for (const WestonWindow& window : Windows())
    if (window.title == title) return window;
  return std::nullopt;
}

std::optional<WestonWindow> WestonServer::WaitForWindow(const std::string& title,
                                                        std::chrono::milliseconds timeout) {
  std::optional<WestonWindow> found;
  WaitUntil("a Wayland window titled \"" + title + "\"", timeout,
            [&] { return (found = FindWindow(title)).has_value(); });
  return found;
}

bool WestonServer::WaitUntilNoWindow(const std::string& title, std::chrono::milliseconds timeout) {
  return WaitUntil("no Wayland window titled \"" + title + "\"", timeout, [&] { return !FindWindow(title); });
}

bool WestonServer::Click(int x, int y) {
  return Send("click " + std::to_string(x) + " " + std::to_string(y)) && ReadLine() == "ok";
}

bool WestonServer::PressKey(unsigned code) {
  return Send("key " + std::to_string(code)) && ReadLine() == "ok";
}

std::optional<unsigned> WestonServer::Pixel(int x, int y) {
  if (!Send("pixel " + std::to_string(x) + " " + std::to_string(y))) return std::nullopt;
  const auto line = ReadLine();
  constexpr char kPrefix[] = "pixel ";
  if (!line || line->rfind(kPrefix, 0) != 0) return std::nullopt;
  char* end = nullptr;
  const std::string digits = line->substr(sizeof kPrefix - 1);
  const unsigned long colour = std::strtoul(digits.c_str(), &end, 16);
  if (digits.empty() || *end != '\0') return std::nullopt;
  return unsigned(colour);
}

std::string WestonServer::Log() const { return ReadWholeFile(runtimeDir_ + "/weston.log"); }

}  // namespace tavrilo::testing
