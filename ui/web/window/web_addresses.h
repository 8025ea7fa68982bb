#pragma once

#include <QString>
#include <QStringList>

namespace tavrilo {

// The two pages of the web window, given by whoever creates it: the game's
// build settings in play, a local server in tests.
struct WebAddresses {
  QString guidePage;
  QString siteRoot;
  // Schemes of the game's own pages: the game may show them, and they may
  // link to each other; no page from the web reaches them.
  QStringList ownSchemes = {};
};

}  // namespace tavrilo
