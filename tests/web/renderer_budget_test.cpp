#include "ui/web/page_bounds/renderer_budget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavrilo {
namespace {

using namespace std::chrono_literals;
using Clock = RendererBudget::Clock;

constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
constexpr RendererLimits kLimits{768 * kMebibyte, 8s, 10s};
constexpr auto kLook = 500ms;

RendererUse Renderer(pid_t pid, std::int64_t mebibytes, std::chrono::milliseconds cpu = 0ms,
                     std::uint64_t startTime = 1) {
  return {pid, startTime, mebibytes * kMebibyte, cpu};
}

std::vector<pid_t> Sorted(std::vector<pid_t> pids) {
  std::sort(pids.begin(), pids.end());
  return pids;
}

struct MemoryCase {
  const char* name;
  std::vector<RendererUse> renderers;
  std::vector<pid_t> ended;
};

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.name; }

class RendererMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(RendererMemory, EndsTheLargestUntilTheRestFit) {
  RendererBudget budget(kLimits);
  EXPECT_EQ(Sorted(budget.OverBudget(Clock::now(), GetParam().renderers)), GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererMemory,
    ::testing::Values(
        MemoryCase{"PlainPages", {Renderer(10, 115), Renderer(11, 60)}, {}},
        MemoryCase{"ExactlyTheBudget", {Renderer(10, 700), Renderer(11, 68)}, {}},
        MemoryCase{"OneOverTheBudget", {Renderer(10, 115), Renderer(11, 800)}, {11}},
        MemoryCase{"TogetherOverTheBudget", {Renderer(10, 400), Renderer(11, 300), Renderer(12, 100)}, {10}},
        MemoryCase{"TwoMustGo", {Renderer(10, 500), Renderer(11, 450), Renderer(12, 400)}, {10, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// Feeds one renderer whose processor time grows by cpuPerLook at each look,
// and says at which look it was ended (0: never).
int EndedAtLook(std::chrono::milliseconds cpuPerLook, int looks) {
  RendererBudget budget(kLimits);
  const Clock::time_point start = Clock::now();
  for (int look = 1; look <= looks; ++look) {
    const auto ended = budget.OverBudget(start + look * kLook, {Renderer(10, 115, look * cpuPerLook)});
    if (!ended.empty()) return look;
  }
  return 0;
}

TEST(RendererBusy, ACoreForLongIsEndedWithinTheWindow) {
  const int look = EndedAtLook(kLook, 40);
  EXPECT_GT(look, 0);
  EXPECT_LE(look * kLook, 10s);
}

TEST(RendererBusy, ManyThreadsAreEndedAsSoonAsTheyHaveTakenTheBudget) {
  // Counted from the first look: 6 s more by the second, 12 s by the third.
  EXPECT_EQ(EndedAtLook(12 * kLook, 40), 3);
}

TEST(RendererBusy, HalfACoreGoesOnForever) { EXPECT_EQ(EndedAtLook(kLook / 2, 200), 0); }

TEST(RendererBusy, ShortBurstsWithRestBetweenGoOn) {
  RendererBudget budget(kLimits);
  const Clock::time_point start = Clock::now();
  std::chrono::milliseconds cpu = 0ms;
  for (int look = 1; look <= 200; ++look) {
    // Busy for 5 s, then idle for 5 s.
    if ((look / 10) % 2 == 0) cpu += kLook;
    ASSERT_EQ(budget.OverBudget(start + look * kLook, {Renderer(10, 115, cpu)}), std::vector<pid_t>{})
        << "at look " << look;
  }
}

// An id taken over by a new renderer starts with a clean history.
TEST(RendererBusy, ANewRendererWithAnOldIdIsNotChargedForTheOld) {
  RendererBudget budget(kLimits);
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(budget.OverBudget(start, {Renderer(10, 115, 100s, 1)}).empty());
  EXPECT_TRUE(budget.OverBudget(start + kLook, {Renderer(10, 115, 1s, 2)}).empty());
  EXPECT_TRUE(budget.OverBudget(start + 2 * kLook, {Renderer(10, 115, 2s, 2)}).empty());
}

TEST(RendererBusy, BusyAndLargeIsEndedOnce) {
  RendererBudget budget(kLimits);
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(budget.OverBudget(start, {Renderer(10, 115, 0s)}).empty());
  EXPECT_EQ(budget.OverBudget(start + kLook, {Renderer(10, 900, 9s)}), std::vector<pid_t>{10});
}

}  // namespace
}  // namespace tavrilo
