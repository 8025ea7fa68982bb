// Which catalogues the game installs for a desktop's languages. The choice
// itself is checked against tables; the installing runs once a process,
// under the desktop each test case of CMakeLists.txt sets (QLocale::system()
// reads the environment once).

#include "ui/common/players_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "ui/main/screen_reader_words.h"
#ifdef TAVRILO_WITH_WEB_WINDOW
#include "ui/web/window/stopped_page_note.h"
#endif

namespace tavrilo {
namespace {

const QString kGamePrefix = QString::fromLatin1(kGameCataloguePrefix);
const QString kCompiledIn = QString::fromLatin1(kGameCataloguesFolder);

struct ChoiceCase {
  const char* name;
  QStringList languages;
  QString catalogue;  // "" for none
};

class CompiledInCatalogueChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CompiledInCatalogueChoice, FindsTheFirstLanguageWithOne) {
  const QString expected =
      GetParam().catalogue.isEmpty() ? QString() : kCompiledIn + "/" + GetParam().catalogue;
  EXPECT_EQ(CatalogueFor(GetParam().languages, kCompiledIn, kGamePrefix), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, CompiledInCatalogueChoice,
    ::testing::Values(ChoiceCase{"German", {"de-DE", "de"}, "tavrilo_de.qm"},
                      ChoiceCase{"AustrianGerman", {"de-AT"}, "tavrilo_de.qm"},
                      ChoiceCase{"CanadianFrench", {"fr-CA"}, "tavrilo_fr.qm"},
                      ChoiceCase{"SpanishThenFrench", {"es-ES", "es", "fr-FR"}, "tavrilo_fr.qm"},
                      ChoiceCase{"EnglishThenGerman", {"en-GB", "de-DE"}, ""},
                      ChoiceCase{"AmericanEnglish", {"en-US", "en"}, ""},
                      ChoiceCase{"BrazilianPortuguese", {"pt-BR", "pt"}, ""},
                      ChoiceCase{"PosixLocale", {"C"}, ""}, ChoiceCase{"NoLanguage", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class CatalogueChoiceInAFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    for (const char* name : {"tavrilo_de.qm", "tavrilo_de_CH.qm", "tavrilo_en.qm", "qtbase_fr.qm"}) {
      QFile file(folder_.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QString Choose(const QStringList& languages) {
    const QString file = CatalogueFor(languages, folder_.path(), kGamePrefix);
    return file.isEmpty() ? QString() : QDir(folder_.path()).relativeFilePath(file);
  }
  QTemporaryDir folder_;
};

TEST_F(CatalogueChoiceInAFolder, PrefersTheCountrysCatalogueToTheLanguages) {
  EXPECT_EQ(Choose({"de-CH"}), "tavrilo_de_CH.qm");
  EXPECT_EQ(Choose({"de-DE"}), "tavrilo_de.qm");
}

TEST_F(CatalogueChoiceInAFolder, TakesEnglishsOwnCatalogueWhereThereIsOne) {
  EXPECT_EQ(Choose({"en-US", "de-DE"}), "tavrilo_en.qm");
}

TEST_F(CatalogueChoiceInAFolder, ReadsOnlyTheCataloguesOfItsPrefix) { EXPECT_EQ(Choose({"fr-FR"}), ""); }

// What the desktop of the test case gets, installed once as the programs do.
PlayersLanguage InstallForThisDesktop() {
  static const PlayersLanguage installed =
      InstallPlayersLanguage(*QCoreApplication::instance(), {QStringLiteral("qtbase")});
  return installed;
}

QString LanguageOf(const QString& catalogue) {
  QTranslator translator;
  return translator.load(catalogue) ? translator.language()
                                    : QStringLiteral("(cannot load %1)").arg(catalogue);
}

// Qt's word on a standard dialog's Cancel button.
QString QtsCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

// One of the game's words, through the catalogues installed and through the
// one read where no application serves.
QString GamesTickBar() { return QCoreApplication::translate("ScreenReader", "Tick bar"); }
QString GamesTickBarWithoutApplication() { return TranslatedWithoutApplication("ScreenReader", "Tick bar"); }

// What the game says in each of its places, through the code that says it:
// each place finds its words under the context its catalogue entries have.
struct SaidInEveryPlace {
  const char* cell;  // the screen reader's name of a cell
  const char* stoppedPageStart;
  const char* stoppedPageLink;  // the "WEB" link, in the language's quotation marks
};

void ExpectSaidInEveryPlace(const SaidInEveryPlace& said) {
  InstallForThisDesktop();
  EXPECT_EQ(screen_reader_words::PlaceAndCaption(screen_reader_words::CellPlace(1, 3), QStringLiteral("+5")),
            QString::fromUtf8(said.cell));
#ifdef TAVRILO_WITH_WEB_WINDOW
  const QString note = StoppedPageNote::Words();
  EXPECT_TRUE(note.startsWith(QString::fromUtf8(said.stoppedPageStart))) << note.toStdString();
  EXPECT_TRUE(note.contains(QString::fromUtf8(said.stoppedPageLink))) << note.toStdString();
#endif
}

TEST(GermanDesktop, SpeaksGermanWithQtsDialogsInGermanToo) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, kCompiledIn + "/tavrilo_de.qm");
  EXPECT_EQ(LanguageOf(installed.gameCatalogue), "de_DE");
  ASSERT_EQ(installed.qtCatalogues.size(), 1) << "Debian's qt6-translations-l10n is missing";
  EXPECT_TRUE(installed.qtCatalogues.first().endsWith("/qtbase_de.qm"))
      << installed.qtCatalogues.first().toStdString();
  EXPECT_EQ(QtsCancel(), "Abbrechen");
  EXPECT_EQ(GamesTickBar(), "Taktleiste");
  EXPECT_EQ(GamesTickBarWithoutApplication(), "Taktleiste");
}

TEST(GermanDesktop, SaysTheGamesWordsInGermanInEveryPlace) {
  ExpectSaidInEveryPlace({"Zeile 1, Spalte 3: +5", "Diese Seite wurde angehalten", "„WEB“"});
}

TEST(FrenchDesktop, SpeaksFrenchWithQtsDialogsInFrenchToo) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, kCompiledIn + "/tavrilo_fr.qm");
  EXPECT_EQ(LanguageOf(installed.gameCatalogue), "fr_FR");
  ASSERT_EQ(installed.qtCatalogues.size(), 1) << "Debian's qt6-translations-l10n is missing";
  EXPECT_EQ(QtsCancel(), "Annuler");
  EXPECT_EQ(GamesTickBar(), "Barre de décompte");
  EXPECT_EQ(GamesTickBarWithoutApplication(), "Barre de décompte");
}

TEST(FrenchDesktop, SaysTheGamesWordsInFrenchInEveryPlace) {
  ExpectSaidInEveryPlace({"Rangée 1, colonne 3\u00a0: +5", "Cette page a été arrêtée", "«\u00a0WEB\u00a0»"});
}

// Qt has Spanish words for its dialogs, the game none: the player reads
// one language, English.
TEST(DesktopWithoutACatalogue, SpeaksEnglishThroughout) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, "");
  EXPECT_TRUE(installed.qtCatalogues.isEmpty());
  EXPECT_EQ(QtsCancel(), "Cancel");
  EXPECT_EQ(GamesTickBar(), "Tick bar");
  EXPECT_EQ(GamesTickBarWithoutApplication(), "Tick bar");
}

TEST(DesktopWithoutACatalogue, SaysTheGamesWordsInEnglishInEveryPlace) {
  ExpectSaidInEveryPlace({"Row 1, column 3: +5", "This page was stopped", "“WEB”"});
}

}  // namespace
}  // namespace tavrilo

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
