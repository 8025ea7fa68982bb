#pragma once

#include <QByteArray>

namespace tavrilo {

class SiteWords;

// The game's About page, in the words given: the version, the licence the
// build gives the game, where to report a fault, and the credits.
QByteArray AboutPage(const SiteWords& words);

}  // namespace tavrilo
