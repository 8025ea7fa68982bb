#include "browser_bounds.h"

#include <sys/resource.h>
#include <unistd.h>

#include "ui/common/process/process.h"

namespace tavrilo {

namespace {

// AddressSanitizer's shadow and each thread's fake stacks count as data and
// grow with every thread the browser starts: a sanitized helper bounds only
// the browser's processes, one by one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Private writable memory, which is what the data bound counts.
std::int64_t OwnDataBytes() { return SizeFieldBytes(getpid(), "status", "VmData").value_or(0); }

}  // namespace

void TakeOwnSchedulingGroup() { setsid(); }

void BoundOwnData() {
  if (kSanitized) return;
  const rlim_t bound = rlim_t(OwnDataBytes() + kBrowserProcessDataBytes);
  rlimit data{};
  // A tighter bound of the user's own stays.
  if (getrlimit(RLIMIT_DATA, &data) != 0 || data.rlim_cur <= bound) return;
  data.rlim_cur = data.rlim_max < bound ? data.rlim_max : bound;
  setrlimit(RLIMIT_DATA, &data);
}

void BoundDataOf(pid_t pid) {
  const rlim_t bound = rlim_t(kBrowserProcessDataBytes);
  rlimit data{};
  if (prlimit(pid, RLIMIT_DATA, nullptr, &data) != 0 || data.rlim_cur <= bound) return;
  data.rlim_cur = bound;
  if (data.rlim_max == RLIM_INFINITY || data.rlim_max > bound) data.rlim_max = bound;
  prlimit(pid, RLIMIT_DATA, &data, nullptr);
}

}  // namespace tavrilo
