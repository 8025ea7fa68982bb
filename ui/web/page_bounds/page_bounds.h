#pragma once

// What a page may take, for the web window and the helper that hosts it.

// The helper's data bound, each browser process's, and the helper's share of
// the processor as a scheduling group of its own.
#include "browser_bounds.h"
// The browser's processes under the helper, and ending a renderer.
#include "browser_processes.h"
// How fast a page may navigate.
#include "navigation_limiter.h"
// The memory and processor time of each page's renderer, watched.
#include "renderer_watchdog.h"
