#pragma once

#include <sys/types.h>

namespace tavrilo {

// Kills the process and every process it started, and waits until none of
// them runs any more or the time is up. For a helper that would not end: its
// browser's processes must not outlive it.
void KillProcessTree(pid_t root, int waitMs);

}  // namespace tavrilo
