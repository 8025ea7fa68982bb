#pragma once

// The game's own small site, built into the helper: its guide at
// tavrilo://help/guide/ and its About page at tavrilo://about, in the
// language the game speaks. The web window shows them unless the build
// names other addresses. Pages from the web cannot reach them.

// The site's two addresses and the build's settings it shows.
#include <QString>

#include "site_settings.h"

class QWebEngineProfile;

namespace tavrilo {

// Call once, before the QApplication is made.
void RegisterGameSiteScheme();
// The scheme of the site's addresses, the web window's own.
QString GameSiteScheme();

// Serves the site to the profile's pages, in the language of the game's
// catalogue for the desktop.
void InstallGameSite(QWebEngineProfile& profile);

}  // namespace tavrilo
