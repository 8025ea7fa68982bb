#pragma once

#include <QString>

namespace tavrilo {

// The two pages of the web window, given by whoever creates it: the game's
// build settings in play, a local server in tests.
struct WebAddresses {
  QString guidePage;
  QString siteRoot;
};

}  // namespace tavrilo
