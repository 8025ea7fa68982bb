#pragma once

// Starting a program under test in a process group of its own, and looking
// at that group from outside through /proc.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrilo::test {

struct Launch {
  std::vector<std::string> arguments;  // the program first
  std::map<std::string, std::string> setEnvironment;
  std::vector<std::string> unsetEnvironment;
  std::string stdoutPath = "/dev/null";
  std::string stderrPath = "/dev/null";
};

// The process leads a new session and so a new process group.
pid_t StartInOwnGroup(const Launch& launch);

// Living (not zombie) processes whose process group is pgid.
std::vector<pid_t> LivingProcessesInGroup(pid_t pgid);
bool WaitUntilGroupGone(pid_t pgid, std::chrono::milliseconds timeout);
void KillGroup(pid_t pgid);

std::vector<pid_t> ChildrenOf(pid_t pid);
bool WaitUntilNoChildren(pid_t pid, std::chrono::milliseconds timeout);
bool IsAlive(pid_t pid);
// Reaps our own child; nothing if it is still running after the timeout.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout);

// Whether the process has mapped a file whose name contains this text.
bool MapsFileNamed(pid_t pid, const std::string& text);

std::string ReadFile(const std::string& path);
std::vector<std::string> FilesUnder(const std::string& directory);

}  // namespace tavrilo::test
