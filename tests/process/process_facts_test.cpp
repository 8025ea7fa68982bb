// What /proc says of processes this test starts: a child that starts a
// grandchild, both waiting on a pipe; the child as a zombie and once reaped;
// the test's own memory and threads.

#include "ui/common/process/process_facts.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

namespace tavrilo {
namespace {

// Brackets and spaces in a process's name, where stat's fields are counted
// from.
constexpr char kAwkwardName[] = "a) (b c";
constexpr std::int64_t kMebibyte = 1024 * 1024;
constexpr std::int64_t kMappedBytes = 64 * kMebibyte;

bool Holds(const std::vector<pid_t>& pids, pid_t pid) {
  return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

// A child in a process group of its own, with a grandchild; both wait until
// the test closes their pipe, then end.
class Family : public ::testing::Test {
 protected:
  void SetUp() override {
    int hold[2], told[2];
    ASSERT_EQ(pipe(hold), 0);
    ASSERT_EQ(pipe(told), 0);
    child_ = fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      setpgid(0, 0);
      prctl(PR_SET_NAME, kAwkwardName);
      close(hold[1]);
      const pid_t grandchild = fork();
      if (grandchild == 0) {
        char byte;
        while (read(hold[0], &byte, 1) > 0) {
        }
        _exit(0);
      }
      // The grandchild's id, once it exists.
      (void)!write(told[1], &grandchild, sizeof grandchild);
      char byte;
      while (read(hold[0], &byte, 1) > 0) {
      }
      waitpid(grandchild, nullptr, 0);
      _exit(0);
    }
    close(hold[0]);
    close(told[1]);
    hold_ = hold[1];
    ASSERT_EQ(read(told[0], &grandchild_, sizeof grandchild_), ssize_t(sizeof grandchild_));
    close(told[0]);
  }

  void TearDown() override {
    if (hold_ >= 0) close(hold_);
    if (child_ > 0 && !reaped_) waitpid(child_, nullptr, 0);
  }

  // Ends the family; the child stays a zombie until reaped.
  void LetThemEnd() {
    close(hold_);
    hold_ = -1;
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, id_t(child_), &info, WEXITED | WNOWAIT), 0);
  }

  void Reap() {
    ASSERT_EQ(waitpid(child_, nullptr, 0), child_);
    reaped_ = true;
  }

  pid_t child_ = -1;
  pid_t grandchild_ = -1;
  int hold_ = -1;
  bool reaped_ = false;
};

TEST_F(Family, IsSeenWithItsParentsGroupAndStart) {
  const auto self = ReadProcessStat(getpid());
  const auto child = ReadProcessStat(child_);
  const auto grandchild = ReadProcessStat(grandchild_);
  ASSERT_TRUE(self && child && grandchild);
  EXPECT_EQ(child->parent, getpid());
  EXPECT_EQ(grandchild->parent, child_);
  EXPECT_EQ(child->group, child_);
  EXPECT_EQ(grandchild->group, child_);
  EXPECT_NE(self->group, child_);
  EXPECT_TRUE(child->Runs()) << "state " << child->state;
  EXPECT_GE(child->startTime, self->startTime);
  EXPECT_GE(grandchild->startTime, child->startTime);
  EXPECT_EQ(ReadProcessFile(child_, "comm"), std::string(kAwkwardName) + "\n");
}

TEST_F(Family, IsFoundAmongChildrenDescendantsAndAllProcesses) {
  EXPECT_EQ(ChildrenOf(getpid()), std::vector<pid_t>{child_});
  EXPECT_EQ(ChildrenOf(child_), std::vector<pid_t>{grandchild_});
  EXPECT_EQ(DescendantsOf(getpid()), (std::vector<pid_t>{child_, grandchild_}));
  EXPECT_EQ(DescendantsOf(child_), std::vector<pid_t>{grandchild_});
  EXPECT_TRUE(ChildrenOf(grandchild_).empty());
  const std::vector<pid_t> all = AllProcesses();
  for (const pid_t pid : {getpid(), child_, grandchild_}) EXPECT_TRUE(Holds(all, pid)) << pid;
}

TEST_F(Family, AZombieRunsNoMoreAndAReapedProcessReadsAsNothing) {
  ASSERT_NO_FATAL_FAILURE(LetThemEnd());
  const auto zombie = ReadProcessStat(child_);
  ASSERT_TRUE(zombie);
  EXPECT_EQ(zombie->state, 'Z');
  EXPECT_FALSE(ProcessRuns(child_));
  EXPECT_TRUE(ChildrenOf(getpid()).empty());
  EXPECT_TRUE(DescendantsOf(getpid()).empty());

  ASSERT_NO_FATAL_FAILURE(Reap());
  EXPECT_FALSE(ReadProcessStat(child_));
  EXPECT_FALSE(ProcessRuns(child_));
  EXPECT_FALSE(ResidentBytes(child_));
  EXPECT_FALSE(SizeFieldBytes(child_, "status", "VmRSS"));
  EXPECT_EQ(ReadProcessFile(child_, "cmdline"), "");
  EXPECT_TRUE(ThreadsOf(child_).empty());
  EXPECT_TRUE(DescendantsOf(child_).empty());
}

// A process that ends while one of its files is read makes the read fail,
// which must not reach the caller as an error: the game's link and the web
// helper read the browser's processes as they come and go. The first page of
// memory is never mapped, so reading a process's memory from its start fails
// in the same way, every time.
TEST(OwnProcess, AFileWhoseReadFailsReadsAsNothing) {
  std::string text = "unread";
  EXPECT_NO_THROW(text = ReadProcessFile(getpid(), "mem"));
  EXPECT_EQ(text, "");
  EXPECT_NE(ReadProcessFile(getpid(), "stat"), "");
}

// A mapping counts as data at once, and as resident once it is touched.
TEST(OwnProcess, MemoryGrowsWithAMappingAndItsTouchedPages) {
  const pid_t self = getpid();
  const auto dataBefore = SizeFieldBytes(self, "status", "VmData");
  const auto residentBefore = ResidentBytes(self);
  const auto rssBefore = SizeFieldBytes(self, "status", "VmRSS");
  ASSERT_TRUE(dataBefore && residentBefore && rssBefore);
  EXPECT_GT(*residentBefore, 0);

  void* mapped = mmap(nullptr, kMappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  EXPECT_GE(*SizeFieldBytes(self, "status", "VmData") - *dataBefore, kMappedBytes);
  std::memset(mapped, 1, kMappedBytes);
  // Other pages may leave meanwhile; most of the touched ones stay.
  EXPECT_GE(*ResidentBytes(self) - *residentBefore, kMappedBytes / 2);
  EXPECT_GE(*SizeFieldBytes(self, "status", "VmRSS") - *rssBefore, kMappedBytes / 2);
  munmap(mapped, kMappedBytes);

  EXPECT_FALSE(SizeFieldBytes(self, "status", "NoSuchField"));
  EXPECT_FALSE(SizeFieldBytes(self, "no_such_file", "VmRSS"));
}

TEST(OwnProcess, ThreadsStartWithTheProcessItself) {
  std::promise<void> release;
  std::promise<pid_t> started;
  std::thread thread([&] {
    started.set_value(gettid());
    release.get_future().wait();
  });
  const pid_t threadId = started.get_future().get();
  const std::vector<pid_t> threads = ThreadsOf(getpid());
  release.set_value();
  thread.join();
  ASSERT_FALSE(threads.empty());
  EXPECT_EQ(threads.front(), getpid());
  EXPECT_TRUE(Holds(threads, threadId));
}

}  // namespace
}  // namespace tavrilo
