#include "tests/web/support/processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tavrilo::test {

namespace {

constexpr auto kPollPause = std::chrono::milliseconds(20);

struct ProcessStat {
  pid_t pid;
  char state;
  pid_t parent;
  pid_t group;
};

// /proc/PID/stat: "pid (name) state ppid pgrp ..."; the name may hold spaces.
std::optional<ProcessStat> ReadStat(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  const auto nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(nameEnd + 2));
  ProcessStat stat{pid, 0, 0, 0};
  rest >> stat.state >> stat.parent >> stat.group;
  return rest ? std::optional(stat) : std::nullopt;
}

std::vector<ProcessStat> AllProcesses() {
  std::vector<ProcessStat> processes;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (auto stat = ReadStat(pid_t(std::stoi(name)))) processes.push_back(*stat);
  }
  return processes;
}

std::vector<std::string> Environment(const Launch& launch) {
  std::map<std::string, std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string text(*variable);
    const auto equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& name : launch.unsetEnvironment) variables.erase(name);
  for (const auto& [name, value] : launch.setEnvironment) variables[name] = value;
  std::vector<std::string> environment;
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t StartInOwnGroup(const Launch& launch) {
  std::vector<std::string> arguments = launch.arguments;
  std::vector<std::string> environment = Environment(launch);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    // A test that crashes must not leave the program running; its helper
    // follows when the program's pipe closes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(launch.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(launch.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execve(argv.front(), argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(errno));
  return pid;
}

std::vector<pid_t> LivingProcessesInGroup(pid_t pgid) {
  std::vector<pid_t> members;
  for (const ProcessStat& process : AllProcesses())
    if (process.group == pgid && process.state != 'Z' && process.state != 'X') members.push_back(process.pid);
  return members;
}

bool WaitUntilGroupGone(pid_t pgid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!LivingProcessesInGroup(pgid).empty()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollPause);
  }
  return true;
}

void KillGroup(pid_t pgid) {
  if (pgid > 1) kill(-pgid, SIGKILL);
}

std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  for (const ProcessStat& process : AllProcesses())
    if (process.parent == pid && process.state != 'Z') children.push_back(process.pid);
  return children;
}

bool WaitUntilNoChildren(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ChildrenOf(pid).empty()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollPause);
  }
  return true;
}

bool IsAlive(pid_t pid) {
  const auto stat = ReadStat(pid);
  return stat && stat->state != 'Z' && stat->state != 'X';
}

std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t reaped = waitpid(pid, &status, WNOHANG);
    if (reaped == pid) return status;
    if (reaped < 0) return std::nullopt;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollPause);
  }
}

bool MapsFileNamed(pid_t pid, const std::string& text) {
  return ReadFile("/proc/" + std::to_string(pid) + "/maps").find(text) != std::string::npos;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::vector<std::string> FilesUnder(const std::string& directory) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
    files.push_back(entry.path());
  return files;
}

}  // namespace tavrilo::test
