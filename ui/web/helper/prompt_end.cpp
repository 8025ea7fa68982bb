#include "prompt_end.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/common/process/process.h"

namespace tavrilo {

void AdoptOrphanedBrowserProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

// Their ids cannot pass to other processes meanwhile: what they leave
// behind is ours to reap, and we do not reap.
void EndBrowserProcesses() {
  for (const pid_t pid : DescendantsOf(getpid())) kill(pid, SIGKILL);
}

void ExitPromptly(int status) {
  // The window's last requests reach the display before we go.
  if (qGuiApp) QGuiApplication::sync();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace tavrilo
