#pragma once

// The browser's own processes under the helper (zygotes, renderers, the GPU
// process), as the system sees them now.

#include <sys/types.h>

#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tavrilo {

struct BrowserProcess {
  pid_t pid = 0;
  bool renderer = false;
  std::uint64_t startTime = 0;
  std::int64_t residentBytes = 0;
  std::chrono::milliseconds cpuTime{0};
};

// Every process of the browser's that the helper started, at any depth;
// other programs the helper's process started are left out.
std::vector<BrowserProcess> BrowserProcessesOf(pid_t helper);

// Ends a renderer at once; the page it drew learns that it is gone.
void EndRenderProcess(qint64 pid);

}  // namespace tavrilo
