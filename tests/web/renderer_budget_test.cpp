#include "ui/web/page_bounds/renderer_budget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavrilo {
namespace {

using namespace std::chrono_literals;
using Clock = RendererBudget::Clock;

// The web window's own budget: 768 MiB for all renderers together, and at
// most 8 s of processor wanted by one renderer in any 10 s.
constexpr std::int64_t kMebibyte = std::int64_t{1} << 20;
constexpr auto kLook = 500ms;

RendererUse Renderer(pid_t pid, std::int64_t mebibytes, std::chrono::milliseconds cpu = 0ms,
                     std::uint64_t startTime = 1, std::chrono::milliseconds ready = 0ms) {
  return {pid, startTime, mebibytes * kMebibyte, cpu, ready};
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
  RendererBudget budget;
  EXPECT_EQ(Sorted(budget.OverBudget(Clock::now(), GetParam().renderers)), GetParam().ended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererMemory,
    ::testing::Values(
        MemoryCase{"PlainPages", {Renderer(10, 115), Renderer(11, 60)}, {}},
        MemoryCase{"ExactlyTheBudget", {Renderer(10, 700), Renderer(11, 68)}, {}},
        MemoryCase{"APageOverTheBudget", {Renderer(10, 700), {11, 1, 68 * kMebibyte + 4096}}, {10}},
        MemoryCase{"OneOverTheBudget", {Renderer(10, 115), Renderer(11, 800)}, {11}},
        MemoryCase{"TogetherOverTheBudget", {Renderer(10, 400), Renderer(11, 300), Renderer(12, 100)}, {10}},
        MemoryCase{"TwoMustGo", {Renderer(10, 500), Renderer(11, 450), Renderer(12, 400)}, {10, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// Feeds one renderer whose processor time grows by cpuPerLook at each look,
// and the time its threads stood ready to run by readyPerLook, and says at
// which look it was ended (0: never).
int EndedAtLook(std::chrono::milliseconds cpuPerLook, int looks,
                std::chrono::milliseconds readyPerLook = 0ms) {
  RendererBudget budget;
  const Clock::time_point start = Clock::now();
  for (int look = 1; look <= looks; ++look) {
    const auto ended = budget.OverBudget(start + look * kLook,
                                         {Renderer(10, 115, look * cpuPerLook, 1, look * readyPerLook)});
    if (!ended.empty()) return look;
  }
  return 0;
}

struct BusyCase {
  const char* name;
  std::chrono::milliseconds cpuPerLook;
  std::chrono::milliseconds readyPerLook;
  // 0: never, in 100 s.
  int endedAtLook;
};

void PrintTo(const BusyCase& c, std::ostream* out) { *out << c.name; }

class RendererBusy : public ::testing::TestWithParam<BusyCase> {};

TEST_P(RendererBusy, IsEndedOnceItHasWantedEightSecondsInTen) {
  EXPECT_EQ(EndedAtLook(GetParam().cpuPerLook, 200, GetParam().readyPerLook), GetParam().endedAtLook);
}

// Looks come every 0.5 s; the first is where the count starts, so the 21st
// closes the first 10 s.
INSTANTIATE_TEST_SUITE_P(Cases, RendererBusy,
                         ::testing::Values(BusyCase{"ACore", kLook, 0ms, 17},
                                           BusyCase{"EightSecondsInTen", 400ms, 0ms, 21},
                                           BusyCase{"JustUnderEightInTen", 390ms, 0ms, 0},
                                           BusyCase{"HalfACore", 250ms, 0ms, 0},
                                           // A page that takes all it can get of a loaded machine.
                                           BusyCase{"HalfACoreAndReadyForTheOtherHalf", 250ms, 250ms, 17},
                                           BusyCase{"HalfACoreAndSometimesReady", 250ms, 100ms, 0},
                                           // 6 s more by the second look, 12 s by the third.
                                           BusyCase{"ManyThreads", 12 * kLook, 0ms, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RendererBursts, ShortBurstsWithRestBetweenGoOn) {
  RendererBudget budget;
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
TEST(RendererHistory, ANewRendererWithAnOldIdIsNotChargedForTheOld) {
  RendererBudget budget;
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(budget.OverBudget(start, {Renderer(10, 115, 100s, 1)}).empty());
  EXPECT_TRUE(budget.OverBudget(start + kLook, {Renderer(10, 115, 1s, 2)}).empty());
  EXPECT_TRUE(budget.OverBudget(start + 2 * kLook, {Renderer(10, 115, 2s, 2)}).empty());
}

TEST(RendererHistory, BusyAndLargeIsEndedOnce) {
  RendererBudget budget;
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(budget.OverBudget(start, {Renderer(10, 115, 0s)}).empty());
  EXPECT_EQ(budget.OverBudget(start + kLook, {Renderer(10, 900, 9s)}), std::vector<pid_t>{10});
}

}  // namespace
}  // namespace tavrilo
