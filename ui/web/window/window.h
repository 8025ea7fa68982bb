#pragma once

// The web window and its page, for the helper that hosts it.

// The two pages the window shows.
#include "web_addresses.h"
// The window itself: its picture, its browser and the ">>" label.
#include "web_window.h"
// Where a page's file chooser starts, remembered before the helper gives its
// browser a home of its own.
#include "users_home.h"
