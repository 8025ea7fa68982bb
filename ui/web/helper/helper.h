#pragma once

// The helper's process, for tavrilo-web's main: each step of its start and
// its end, the end of the channel to the game, and the host of the web
// window.

// The two addresses from the command line.
#include "helper_arguments.h"
// The environment and the home the browser is given.
#include "browser_environment.h"
#include "browser_home.h"
// The game's pipe, taken off standard input and output.
#include "game_channel.h"
// How the helper ends with its browser's processes.
#include "prompt_end.h"
// Software or GL for the window's Qt Quick layer.
#include "scene_graph_choice.h"
// The web window, created and ended as the game asks.
#include "web_window_host.h"
