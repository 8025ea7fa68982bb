#pragma once

// Processes as the system shows them, for the game's link, the web helper,
// the tests and the benchmarks.

// What /proc says of a process: its state, parent, group and times, its
// memory, its threads, its children and descendants.
#include "process_facts.h"
// Ending a process with every process it started, and waiting for them.
#include "process_tree_end.h"
