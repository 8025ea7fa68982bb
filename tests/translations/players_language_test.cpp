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
  // An empty catalogue in the table stands for an empty path, not for the folder itself.
  const QString expected =
      GetParam().catalogue.isEmpty() ? QString() : kCompiledIn + "/" + GetParam().catalogue;
  EXPECT_EQ(CatalogueFor(GetParam().languages, kCompiledIn, kGamePrefix), expected);
}

// A country without its own file falls back to its language: "de-AT" finds tavrilo_de.qm.
// Languages without a catalogue are passed over, so Spanish before French gives French. English
// ends the search even without a file, so "en-GB" before "de-DE" gives none and not German.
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
    // Opening for writing is enough to create the files. They stay empty, because only their names
    // matter to the choice. googletest makes a new fixture for each test, so each gets a folder of
    // its own.
    for (const char* name : {"tavrilo_de.qm", "tavrilo_de_CH.qm", "tavrilo_en.qm", "qtbase_fr.qm"}) {
      QFile file(folder_.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QString Choose(const QStringList& languages) {
    const QString file = CatalogueFor(languages, folder_.path(), kGamePrefix);
    // The temporary folder's path differs from run to run, so it is cut off to compare bare file
    // names; no choice stays an empty string.
    return file.isEmpty() ? QString() : QDir(folder_.path()).relativeFilePath(file);
  }
  QTemporaryDir folder_;
};

// The same folder serves both: Switzerland has a file of its own, while "de-DE" has none and takes
// the one for the language.
TEST_F(CatalogueChoiceInAFolder, PrefersTheCountrysCatalogueToTheLanguages) {
  EXPECT_EQ(Choose({"de-CH"}), "tavrilo_de_CH.qm");
  EXPECT_EQ(Choose({"de-DE"}), "tavrilo_de.qm");
}

// The counterpart of EnglishThenGerman above: English still stops the search before German, but
// here there is a file to return.
TEST_F(CatalogueChoiceInAFolder, TakesEnglishsOwnCatalogueWhereThereIsOne) {
  EXPECT_EQ(Choose({"en-US", "de-DE"}), "tavrilo_en.qm");
}

// The folder does hold a French file, qtbase_fr.qm, but under another prefix.
TEST_F(CatalogueChoiceInAFolder, ReadsOnlyTheCataloguesOfItsPrefix) { EXPECT_EQ(Choose({"fr-FR"}), ""); }

// What the desktop of the test case gets, installed as the programs do.
PlayersLanguage InstallForThisDesktop() {
  // Acts on the one application object of the process, so what it installs also shows in every
  // later translate call, such as the one in QtsCancel.
  return InstallPlayersLanguage(*QCoreApplication::instance(), {QStringLiteral("qtbase")});
}

// Reads the language recorded inside the file, with a translator that is never installed. A file
// that does not load gives a text naming it, which then shows up in the failed comparison.
QString LanguageOf(const QString& catalogue) {
  QTranslator translator;
  return translator.load(catalogue) ? translator.language()
                                    : QStringLiteral("(cannot load %1)").arg(catalogue);
}

// Qt's word on a standard dialog's Cancel button.
QString QtsCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(GermanDesktop, SpeaksGermanWithQtsDialogsInGermanToo) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, kCompiledIn + "/tavrilo_de.qm");
  EXPECT_EQ(LanguageOf(installed.gameCatalogue), "de_DE");
  // This has to be an ASSERT: the lines below call first(), which must not be called on an empty
  // list.
  ASSERT_EQ(installed.qtCatalogues.size(), 1) << "Debian's qt6-translations-l10n is missing";
  EXPECT_TRUE(installed.qtCatalogues.first().endsWith("/qtbase_de.qm"))
      << installed.qtCatalogues.first().toStdString();
  // Goes through the application's translators, so it shows that the catalogue was really
  // installed and not merely listed.
  EXPECT_EQ(QtsCancel(), "Abbrechen");
}

TEST(FrenchDesktop, SpeaksFrenchWithQtsDialogsInFrenchToo) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, kCompiledIn + "/tavrilo_fr.qm");
  EXPECT_EQ(LanguageOf(installed.gameCatalogue), "fr_FR");
  ASSERT_EQ(installed.qtCatalogues.size(), 1) << "Debian's qt6-translations-l10n is missing";
  EXPECT_EQ(QtsCancel(), "Annuler");
}

// Qt has Spanish words for its dialogs, the game none: the player reads
// one language, English.
TEST(DesktopWithoutACatalogue, SpeaksEnglishThroughout) {
  const PlayersLanguage installed = InstallForThisDesktop();
  EXPECT_EQ(installed.gameCatalogue, "");
  EXPECT_TRUE(installed.qtCatalogues.isEmpty());
  // When no translator knows a text, translate returns the source text, here "Cancel".
  EXPECT_EQ(QtsCancel(), "Cancel");
}

}  // namespace
}  // namespace tavrilo

int main(int argc, char** argv) {
  // The application must exist before the tests run, since InstallForThisDesktop dereferences
  // QCoreApplication::instance().
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
