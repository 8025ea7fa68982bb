// with_x_server PROGRAM [ARGUMENT...]: runs the program on an X server of its
// own, with its environment set (XServer::ProgramEnvironment), and ends with
// the program's status; the server goes with it. For the tests written as
// shell scripts and the benchmarks; TAVRILO_X_SERVER_PID names the server.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "x_server.h"

namespace {

constexpr int kUsage = 2;
constexpr int kNoServer = 1;
constexpr char kServerPidVariable[] = "TAVRILO_X_SERVER_PID";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: with_x_server PROGRAM [ARGUMENT...]\n");
    return kUsage;
  }
  const tavrilo::testing::XServer server;
  if (!server.running()) {
    std::fprintf(stderr, "with_x_server: no X server: %s\n", server.failure().c_str());
    return kNoServer;
  }
  const pid_t program = fork();
  if (program == 0) {
    for (const auto& [name, value] : server.ProgramEnvironment()) setenv(name.c_str(), value.c_str(), 1);
    setenv(kServerPidVariable, std::to_string(server.pid()).c_str(), 1);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  int status = 0;
  while (program > 0 && waitpid(program, &status, 0) < 0) {
  }
  if (program < 0) return kNoServer;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
