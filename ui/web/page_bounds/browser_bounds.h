#pragma once

// What the helper and its browser's processes may take of the machine, set
// up for the process as a whole: every browser process may hold about 1 GiB
// of data, and the helper's processes share the processor with the game as
// a group of their own rather than inside the game's.

#include <sys/types.h>

#include <cstdint>

namespace tavrilo {

inline constexpr std::int64_t kBrowserProcessDataBytes = std::int64_t{1} << 30;

// A session of its own, which the scheduler weighs as one group beside the
// game's: however busy a page, the game's clock keeps its pace. Call first
// thing.
void TakeOwnSchedulingGroup();

// Before QApplication: the helper's data may grow by the budget from here,
// and the browser's processes it starts inherit the bound. Not with a
// sanitizer built in, whose own memory counts as data.
void BoundOwnData();

// For a browser process that came with a looser bound, or none (with a
// sanitizer built in).
void BoundDataOf(pid_t pid);

}  // namespace tavrilo
