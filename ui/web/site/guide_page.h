#pragma once

#include <QByteArray>

namespace tavrilo {

class SiteWords;

// The guide for a new player, in the words given: the board, what each cell
// does (from the game's own table of cells), the clicks and keys, the clock,
// the harder game above the score's thresholds, quitting, and playing by ear.
QByteArray GuidePage(const SiteWords& words);

}  // namespace tavrilo
