#include "navigation_budget.h"

namespace tavrilo {

bool NavigationBudget::Admit(Clock::time_point now) {
  while (!admitted_.empty() && now - admitted_.front() >= span_) admitted_.pop_front();
  if (int(admitted_.size()) >= navigations_) return false;
  admitted_.push_back(now);
  return true;
}

}  // namespace tavrilo
