#include "players_language.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavrilo {

namespace {

constexpr char kCatalogueSuffix[] = ".qm";

// "de-Latn-AT" reads as "de_Latn_AT", then "de_Latn", then "de": a catalogue
// for the language as a whole serves every country's variant.
QStringList NamesFromMostSpecific(const QString& language) {
  QStringList parts = QString(language).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
  QStringList names;
  while (!parts.isEmpty() && !parts.first().isEmpty()) {
    names.append(parts.join(QLatin1Char('_')));
    parts.removeLast();
  }
  return names;
}

bool IsEnglish(const QString& language) { return QLocale(language).language() == QLocale::English; }

QString InstallCatalogue(QCoreApplication& application, const QString& file) {
  if (file.isEmpty()) return {};
  auto* translator = new QTranslator(&application);
  if (!translator->load(file)) {
    delete translator;
    return {};
  }
  // An empty catalogue is installed all the same but reported as unused.
  QCoreApplication::installTranslator(translator);
  return file;
}

}  // namespace

QString CatalogueFor(const QStringList& languages, const QString& folder, const QString& prefix) {
  const QDir catalogues(folder);
  for (const QString& language : languages) {
    for (const QString& name : NamesFromMostSpecific(language)) {
      const QString file = catalogues.filePath(prefix + name + QLatin1String(kCatalogueSuffix));
      if (QFileInfo::exists(file)) return file;
    }
    // The game is written in English: a reader of English who has no
    // catalogue of its own reads the words as they stand.
    if (IsEnglish(language)) return {};
  }
  return {};
}

QString GameCatalogueForDesktop() {
  return CatalogueFor(QLocale::system().uiLanguages(), QLatin1String(kGameCataloguesFolder),
                      QLatin1String(kGameCataloguePrefix));
}

QString TranslatedWithoutApplication(const char* context, const char* sourceText) {
  static QTranslator catalogue;
  // Without a catalogue for the desktop it stays empty and translates nothing.
  static const bool loaded = catalogue.load(GameCatalogueForDesktop());
  (void)loaded;
  const QString translated = catalogue.translate(context, sourceText);
  return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

PlayersLanguage InstallPlayersLanguage(QCoreApplication& application, const QStringList& qtModules) {
  const QString gamePrefix = QLatin1String(kGameCataloguePrefix);
  PlayersLanguage installed;
  installed.gameCatalogue = InstallCatalogue(application, GameCatalogueForDesktop());
  if (installed.gameCatalogue.isEmpty()) return installed;
  // Qt's dialogs speak the game's language, so that the player reads one
  // language throughout: English where the game has no catalogue.
  const QString gameLanguage = QFileInfo(installed.gameCatalogue).completeBaseName().mid(gamePrefix.size());
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& module : qtModules) {
    const QString file =
        InstallCatalogue(application, CatalogueFor({gameLanguage}, qtFolder, module + QLatin1Char('_')));
    if (!file.isEmpty()) installed.qtCatalogues.append(file);
  }
  // Qt's catalogue of a language written right to left asks to mirror every
  // window (QT_LAYOUT_DIRECTION); the game's windows are drawn as designed in
  // every language. Set once the catalogues are in, so it is Qt's last word.
  if (qobject_cast<QGuiApplication*>(&application)) QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  return installed;
}

}  // namespace tavrilo
