#include "ui/web/page_bounds/navigation_budget.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

using namespace std::chrono_literals;
using Clock = NavigationBudget::Clock;

// How many of these navigations, one every `apart`, are admitted.
int Admitted(NavigationBudget& budget, Clock::time_point start, std::chrono::milliseconds apart, int tries) {
  int admitted = 0;
  for (int n = 0; n < tries; ++n) admitted += budget.Admit(start + n * apart);
  return admitted;
}

TEST(NavigationBudget, AReloadLoopGetsTenInTenSeconds) {
  NavigationBudget budget(10, 10s);
  EXPECT_EQ(Admitted(budget, Clock::now(), 16ms, 600), 10);
}

TEST(NavigationBudget, APageEverySecondGoesOnForever) {
  NavigationBudget budget(10, 10s);
  EXPECT_EQ(Admitted(budget, Clock::now(), 1000ms, 100), 100);
}

TEST(NavigationBudget, TheSpanSlides) {
  NavigationBudget budget(10, 10s);
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(Admitted(budget, start, 10ms, 10), 10);
  EXPECT_FALSE(budget.Admit(start + 9s));
  EXPECT_TRUE(budget.Admit(start + 10s));
  EXPECT_FALSE(budget.Admit(start + 10s + 5ms));
}

TEST(NavigationBudget, RestartGivesTheWholeBudgetBack) {
  NavigationBudget budget(10, 10s);
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(Admitted(budget, start, 1ms, 20), 10);
  budget.Restart();
  EXPECT_EQ(Admitted(budget, start + 1s, 1ms, 20), 10);
}

}  // namespace
}  // namespace tavrilo
