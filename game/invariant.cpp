#include "invariant.h"

#include <cstdio>
#include <cstdlib>

namespace tavrilo {

void StopOnBrokenInvariant(const char* invariant, const char* file, int line) {
  std::fprintf(stderr, "tavrilo: broken invariant %s (%s:%d)\n", invariant, file, line);
  std::abort();
}

}  // namespace tavrilo
