#include "deadline.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tavrilo::testing {

namespace {

constexpr char kFactorVariable[] = "TAVRILO_TEST_TIME_FACTOR";
constexpr auto kPollInterval = std::chrono::milliseconds(10);

}  // namespace

double TimeFactor() {
  static const double factor = [] {
    const char* text = std::getenv(kFactorVariable);
    if (text == nullptr) return 1.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= 1.0 ? value : 1.0;
  }();
  return factor;
}

std::chrono::milliseconds Scaled(std::chrono::milliseconds limit) {
  return std::chrono::milliseconds(static_cast<long long>(double(limit.count()) * TimeFactor()));
}

bool WaitUntil(const std::string& what, std::chrono::milliseconds limit, const std::function<bool()>& done) {
  const auto scaled = Scaled(limit);
  const auto deadline = std::chrono::steady_clock::now() + scaled;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      std::fprintf(stderr, "tavrilo test: gave up after %lld ms waiting for %s\n",
                   static_cast<long long>(scaled.count()), what.c_str());
      std::fflush(stderr);
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

}  // namespace tavrilo::testing
