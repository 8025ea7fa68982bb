#include "browser_processes.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ui/common/process/process.h"

namespace tavrilo {

namespace {

// Chromium names each of its processes' job in its command line.
constexpr char kProcessTypeArgument[] = "--type=";
constexpr char kRendererArgument[] = "--type=renderer";

// Chromium sets its processes' titles: the arguments can come apart by
// spaces instead of by null characters.
bool HasArgument(std::string commandLine, const std::string& argument) {
  std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
  std::istringstream arguments(commandLine);
  for (std::string each; arguments >> each;)
    if (each.rfind(argument, 0) == 0) return true;
  return false;
}

// Processor time and start time from stat, resident size from statm.
bool ReadUse(BrowserProcess* process) {
  const auto stat = ReadProcessStat(process->pid);
  if (!stat) return false;
  process->startTime = stat->startTime;
  static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  process->cpuTime = std::chrono::milliseconds((stat->userTicks + stat->systemTicks) * 1000 / ticksPerSecond);
  // How long its threads stood ready to run while others had the processor.
  process->readyTime =
      std::chrono::duration_cast<std::chrono::milliseconds>(SchedulingTimesOf(process->pid).waiting);

  const auto residentBytes = ResidentBytes(process->pid);
  if (!residentBytes) return false;
  process->residentBytes = *residentBytes;
  return true;
}

}  // namespace

std::vector<BrowserProcess> BrowserProcessesOf(pid_t helper) {
  std::vector<BrowserProcess> processes;
  for (const pid_t pid : DescendantsOf(helper)) {
    const std::string commandLine = ReadProcessFile(pid, "cmdline");
    if (!HasArgument(commandLine, kProcessTypeArgument)) continue;
    BrowserProcess process;
    process.pid = pid;
    process.renderer = HasArgument(commandLine, kRendererArgument);
    if (ReadUse(&process)) processes.push_back(process);
  }
  return processes;
}

void EndRenderProcess(qint64 pid) {
  if (pid > 0) kill(pid_t(pid), SIGKILL);
}

}  // namespace tavrilo
