#include "ui/web/page_bounds/browser_bounds.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "ui/common/process/process.h"

namespace tavrilo {
namespace {

constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
// Each browser process may hold 1 GiB of data, whatever it held before.
constexpr std::int64_t kGibibyte = std::int64_t{1} << 30;
// What a process may still be short of the bound, or over it, for the test
// to tell the one from the other.
constexpr std::int64_t kMargin = 64 * kMebibyte;

std::int64_t OwnDataBytes() { return SizeFieldBytes(getpid(), "status", "VmData").value_or(0); }

bool Maps(std::int64_t bytes) {
  void* memory =
      mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return memory != MAP_FAILED;
}

enum ChildEnd { kFitted = 0, kShortRefused = 1, kOverAdmitted = 2, kNotBounded = 3 };

// A process of the browser's, bounded by the helper from outside once it
// runs: memory up to the bound is its own, a little more is refused.
TEST(BrowserProcessData, IsBoundedAtOneGibibyte) {
  if (OwnDataBytes() > kGibibyte / 2) GTEST_SKIP() << "a sanitizer's own memory counts as data";
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(go[1]);
    char bounded = 0;
    if (read(go[0], &bounded, 1) != 1) _exit(kNotBounded);
    const std::int64_t room = kGibibyte - OwnDataBytes();
    if (!Maps(room - kMargin)) _exit(kShortRefused);
    _exit(Maps(2 * kMargin) ? kOverAdmitted : kFitted);
  }
  close(go[0]);
  BoundDataOf(child);
  ASSERT_EQ(write(go[1], "b", 1), 1);
  close(go[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kFitted) << "1: refused within the bound; 2: admitted past it";
}

}  // namespace
}  // namespace tavrilo
