#include "process_tree.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unordered_set>

#include "ui/common/process/process.h"

namespace tavrilo::bench {

namespace {

constexpr uint64_t kPagePresent = 1ULL << 63;
constexpr uint64_t kPageSwapped = 1ULL << 62;
constexpr uint64_t kFrameNumberMask = (1ULL << 55) - 1;
constexpr size_t kPagemapChunk = 4096;

long FieldKiB(const std::string& line) { return std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10); }

// Adds the frames of one mapping's resident pages.
void AddFrames(int pagemap, uint64_t start, uint64_t end, std::unordered_set<uint64_t>* frames,
               long* swappedPages) {
  const long pageSize = sysconf(_SC_PAGESIZE);
  uint64_t entries[kPagemapChunk];
  for (uint64_t page = start / pageSize; page < end / pageSize;) {
    const size_t wanted = size_t(std::min<uint64_t>(kPagemapChunk, end / pageSize - page));
    const ssize_t got = pread(pagemap, entries, wanted * sizeof(uint64_t), off_t(page * sizeof(uint64_t)));
    if (got <= 0) return;
    const size_t count = size_t(got) / sizeof(uint64_t);
    for (size_t i = 0; i < count; ++i) {
      if (entries[i] & kPagePresent)
        frames->insert(entries[i] & kFrameNumberMask);
      else if (entries[i] & kPageSwapped)
        ++*swappedPages;
    }
    page += count;
  }
}

}  // namespace

std::vector<pid_t> ProcessTree(pid_t root) {
  if (!ProcessRuns(root)) return {};
  std::vector<pid_t> tree = DescendantsOf(root);
  tree.insert(tree.begin(), root);
  return tree;
}

Footprint FootprintOf(const std::vector<pid_t>& processes) {
  const long pageKiB = sysconf(_SC_PAGESIZE) / 1024;
  Footprint footprint;
  std::unordered_set<uint64_t> frames;
  long swappedPages = 0;
  for (const pid_t pid : processes) {
    // Frame numbers are read a chunk at a time, at the offsets of the
    // mappings that smaps lists.
    const int pagemap = open(("/proc/" + std::to_string(pid) + "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    std::istringstream smaps(ReadProcessFile(pid, "smaps"));
    if (pagemap < 0 || smaps.str().empty()) {
      if (pagemap >= 0) close(pagemap);
      continue;
    }
    ++footprint.processes;
    uint64_t start = 0, end = 0;
    for (std::string line; std::getline(smaps, line);) {
      if (line.find('-') != std::string::npos && line.find(':') > line.find(' ')) {
        start = std::strtoull(line.c_str(), nullptr, 16);
        end = std::strtoull(line.c_str() + line.find('-') + 1, nullptr, 16);
      } else if (line.rfind("Rss:", 0) == 0) {
        const long rss = FieldKiB(line);
        footprint.rssKiB += rss;
        if (rss > 0) AddFrames(pagemap, start, end, &frames, &swappedPages);
      } else if (line.rfind("Pss:", 0) == 0) {
        footprint.pssKiB += FieldKiB(line);
      }
    }
    close(pagemap);
  }
  footprint.distinctKiB = long(frames.size() + size_t(swappedPages)) * pageKiB;
  return footprint;
}

double CpuMsOf(const std::vector<pid_t>& processes) {
  std::chrono::nanoseconds running{0};
  for (const pid_t pid : processes) running += SchedulingTimesOf(pid).running;
  return std::chrono::duration<double, std::milli>(running).count();
}

}  // namespace tavrilo::bench
