#pragma once

// The channel between the game and its web helper, for either end.

// Its words: commands, reports and the helper's arguments.
#include "web_link_protocol.h"
// Either end's input cut into bounded lines.
#include "line_splitter.h"
