#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tavrilo {

// Where the game's own catalogues are compiled in, one a language:
// tavrilo_de.qm, tavrilo_fr.qm, ...
inline constexpr char kGameCataloguesFolder[] = ":/i18n";
inline constexpr char kGameCataloguePrefix[] = "tavrilo_";

// The catalogue for a player who reads the given languages, most preferred
// first (QLocale::uiLanguages()): the file of the first language that has
// one, or "" when none has one or English, the language the game is written
// in, comes first. "de-AT" looks for prefix + "de_AT.qm", then for
// prefix + "de.qm".
QString CatalogueFor(const QStringList& languages, const QString& folder, const QString& prefix);

// The game's catalogue for the desktop's language (QLocale::system(): LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG), or "" for English. It needs no
// application: a QTranslator loaded from it serves words wanted before one.
QString GameCatalogueForDesktop();

// The game's words where no application's catalogues serve them: before one
// is made (the command line's answers) or while it fails to connect (the
// no-display message). sourceText, of the given context, translated by the
// game's catalogue for the desktop's language, which is loaded once; as it
// stands where that has no translation. Mark the words for the catalogues
// with QT_TRANSLATE_NOOP(context, "...") where they are written.
QString TranslatedWithoutApplication(const char* context, const char* sourceText);

// The catalogues installed for the player.
struct PlayersLanguage {
  QString gameCatalogue;     // "" when the game speaks English
  QStringList qtCatalogues;  // Qt's own words (the standard dialogs' buttons, ...)
};

// Installs, under the application and before any window is made, the game's
// catalogue for the desktop's language and the catalogues of the Qt modules
// named ("qtbase", "qtwebengine", ...) in the same language, where the system
// has them. A program's windows keep their designed layout, left to right,
// also in a language written right to left.
PlayersLanguage InstallPlayersLanguage(QCoreApplication& application, const QStringList& qtModules);

}  // namespace tavrilo
