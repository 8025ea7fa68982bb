#pragma once

// A program and every process it started, seen through /proc.

#include <sys/types.h>

#include <vector>

namespace tavrilo::bench {

// The process and its living descendants, parents before children.
std::vector<pid_t> ProcessTree(pid_t root);

struct Footprint {
  long distinctKiB = 0;  // resident pages counted once, however many processes map them
  long pssKiB = 0;
  long rssKiB = 0;  // summed per process, so shared pages count many times
  int processes = 0;
};

// Needs root: pagemap shows page frame numbers to root only.
Footprint FootprintOf(const std::vector<pid_t>& processes);

// CPU time of all threads of the processes so far, in milliseconds.
double CpuMsOf(const std::vector<pid_t>& processes);

}  // namespace tavrilo::bench
