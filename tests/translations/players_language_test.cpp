// Which catalogues the game installs for a desktop's languages. The choice
// itself is checked against tables; the installing runs once a process,
// under the desktop of the case of kDesktops each test of CMakeLists.txt
// names (QLocale::system() reads the environment once).

#include "ui/common/players_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <string>

#include "ui/main/accessibility/screen_reader_words.h"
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
  // An empty catalogue in the table stands for an empty path, not for the folder itself.
  const QString expected =
      GetParam().catalogue.isEmpty() ? QString() : kCompiledIn + "/" + GetParam().catalogue;
  EXPECT_EQ(CatalogueFor(GetParam().languages, kCompiledIn, kGamePrefix), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, CompiledInCatalogueChoice,
    ::testing::Values(ChoiceCase{"German", {"de-DE", "de"}, "tavrilo_de.qm"},
                      ChoiceCase{"AustrianGerman", {"de-AT"}, "tavrilo_de.qm"},
                      ChoiceCase{"CanadianFrench", {"fr-CA"}, "tavrilo_fr.qm"},
                      ChoiceCase{"CatalanThenFrench", {"ca-ES", "ca", "fr-FR"}, "tavrilo_fr.qm"},
                      ChoiceCase{"TaiwaneseChinese", {"zh-Hant-TW", "zh-TW"}, "tavrilo_zh_TW.qm"},
                      ChoiceCase{"EnglishThenGerman", {"en-GB", "de-DE"}, ""},
                      ChoiceCase{"AmericanEnglish", {"en-US", "en"}, ""},
                      ChoiceCase{"BrazilianPortuguese", {"pt-BR", "pt"}, "tavrilo_pt_BR.qm"},
                      ChoiceCase{"EuropeanPortuguese", {"pt-PT", "pt"}, ""},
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

// What the desktop of this process gets, installed once as the programs do.
PlayersLanguage InstallForThisDesktop() {
  static const PlayersLanguage installed =
      InstallPlayersLanguage(*QCoreApplication::instance(), {QStringLiteral("qtbase")});
  return installed;
}

// Reads the language recorded inside the file, with a translator that is never installed. A file
// that does not load gives a text naming it, which then shows up in the failed comparison.
QString LanguageOf(const QString& catalogue) {
  QTranslator translator;
  return translator.load(catalogue) ? translator.language()
                                    : QStringLiteral("(cannot load %1)").arg(catalogue);
}

// A desktop in one of the game's languages (po/LINGUAS), or in none of them.
struct Desktop {
  const char* language;  // the code in po/LINGUAS; "en", "ca", "en_first" for the desktops without one
  const char* lang;      // all the desktop sets: LANG
  const char* languageVariable;   // LANGUAGE, usually ""
  const char* catalogueLanguage;  // the game's catalogue's own language, "" for none
  bool qtHasWords;                // Debian's Qt has qtbase's catalogue of the language
  const char* cancel;             // Qt's word on a standard dialog's Cancel button
  const char* tickBar;            // the game's "Tick bar"
  const char* cell;               // the screen reader's name of the cell in row 1, column 3 showing "+5"
  const char* stoppedPageStart;   // the stopped-page note's first words
  const char* stoppedPageLink;    // the "WEB" link in the note, in the language's quotation marks
};

// Every language the game speaks, and desktops where it speaks English: one
// whose language Qt has and the game not, and one that puts English first.
// A language in po/LINGUAS with no case here fails (see main).
const Desktop kDesktops[] = {
    {"de", "de_DE.UTF-8", "", "de_DE", true, "Abbrechen", "Taktleiste", "Zeile 1, Spalte 3: +5",
     "Diese Seite wurde angehalten", "„WEB“"},
    {"fr", "fr_FR.UTF-8", "", "fr_FR", true, "Annuler", "Barre de décompte", "Rangée 1, colonne 3\u00a0: +5",
     "Cette page a été arrêtée", "«\u00a0WEB\u00a0»"},
    {"es", "es_ES.UTF-8", "", "es_ES", true, "Cancelar", "Barra de ritmo", "Fila 1, columna 3: +5",
     "Esta página se ha detenido", "«WEB»"},
    {"pt_BR", "pt_BR.UTF-8", "", "pt_BR", true, "Cancelar", "Barra de ritmo", "Fileira 1, coluna 3: +5",
     "Esta página foi interrompida", "“WEB”"},
    {"it", "it_IT.UTF-8", "", "it_IT", true, "Annulla", "Barra del ritmo", "Riga 1, colonna 3: +5",
     "Questa pagina è stata fermata", "«WEB»"},
    {"nl", "nl_NL.UTF-8", "", "nl_NL", true, "Annuleren", "Tikbalk", "Rij 1, kolom 3: +5",
     "Deze pagina is gestopt", "‘WEB’"},
    {"pl", "pl_PL.UTF-8", "", "pl_PL", true, "Anuluj", "Pasek taktów", "Rząd 1, kolumna 3: +5",
     "Ta strona została zatrzymana", "„WEB”"},
    {"ru", "ru_RU.UTF-8", "", "ru_RU", true, "Отмена", "Полоса тактов", "Ряд 1, столбец 3: +5",
     "Эта страница остановлена", "«WEB»"},
    {"uk", "uk_UA.UTF-8", "", "uk_UA", true, "Скасувати", "Смуга тактів", "Ряд 1, стовпчик 3: +5",
     "Цю сторінку зупинено", "«WEB»"},
    {"cs", "cs_CZ.UTF-8", "", "cs_CZ", true, "Zrušit", "Pruh taktů", "Řada 1, sloupec 3: +5",
     "Tato stránka byla zastavena", "„WEB“"},
    {"sv", "sv_SE.UTF-8", "", "sv_SE", false, "Cancel", "Taktstapel", "Rad 1, kolumn 3: +5",
     "Den här sidan stoppades", "”WEB”"},
    {"da", "da_DK.UTF-8", "", "da_DK", true, "Annuller", "Taktbjælke", "Række 1, kolonne 3: +5",
     "Denne side blev stoppet", "»WEB«"},
    {"fi", "fi_FI.UTF-8", "", "fi_FI", true, "Peru", "Tahtipalkki", "Rivi 1, sarake 3: +5",
     "Tämä sivu pysäytettiin", "”WEB”"},
    {"hu", "hu_HU.UTF-8", "", "hu_HU", true, "Mégse", "Ütemsáv", "1. sor, 3. oszlop: +5",
     "Ez az oldal leállt", "„WEB”"},
    {"tr", "tr_TR.UTF-8", "", "tr_TR", true, "İptal", "Tempo çubuğu", "Satır 1, sütun 3: +5",
     "Bu sayfa durduruldu", "“WEB”"},
    {"el", "el_GR.UTF-8", "", "el_GR", false, "Cancel", "Μπάρα χρόνου", "Σειρά 1, στήλη 3: +5",
     "Η σελίδα αυτή σταμάτησε", "«WEB»"},
    {"ja", "ja_JP.UTF-8", "", "ja", true, "キャンセル", "ティックバー", "1 ぎょうめ、3 れつめ：+5",
     "このページは停止されました", "「WEB」"},
    {"zh_CN", "zh_CN.UTF-8", "", "zh_CN", true, "取消", "节拍条", "第 1 行，第 3 列：+5", "此页面已被停止",
     "“WEB”"},
    {"zh_TW", "zh_TW.UTF-8", "", "zh_TW", true, "取消", "節拍條", "第 1 列，第 3 欄：+5", "此頁面已被停止",
     "「WEB」"},
    {"ko", "ko_KR.UTF-8", "", "ko", true, "취소", "틱 막대", "1행, 3열: +5", "이 페이지는 중지되었습니다",
     "“WEB”"},
    {"ar", "ar_EG.UTF-8", "", "ar", true, "ألغِ", "شريط النبضات", "الصف 1، العمود 3: +5", "أُوقفت هذه الصفحة",
     "«WEB»"},
    // Qt has Catalan words for its dialogs, the game none: the player reads
    // one language, English.
    {"ca", "ca_ES.UTF-8", "", "", false, "Cancel", "Tick bar", "Row 1, column 3: +5", "This page was stopped",
     "“WEB”"},
    {"en_first", "de_DE.UTF-8", "en_GB:de", "", false, "Cancel", "Tick bar", "Row 1, column 3: +5",
     "This page was stopped", "“WEB”"},
};

const Desktop* DesktopOf(const std::string& language) {
  for (const Desktop& desktop : kDesktops) {
    if (language == desktop.language) return &desktop;
  }
  return nullptr;
}

// The desktop this process runs on, chosen by main.
const Desktop* thisDesktop = nullptr;

// Qt's word on a standard dialog's Cancel button.
QString QtsCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(ThisDesktop, InstallsTheGamesCatalogueOfItsLanguageAndQtsWhereDebianHasIt) {
  const PlayersLanguage installed = InstallForThisDesktop();
  const QString language = QString::fromUtf8(thisDesktop->language);
  if (*thisDesktop->catalogueLanguage == '\0') {
    EXPECT_EQ(installed.gameCatalogue, "");
  } else {
    EXPECT_EQ(installed.gameCatalogue, kCompiledIn + "/tavrilo_" + language + ".qm");
    EXPECT_EQ(LanguageOf(installed.gameCatalogue), thisDesktop->catalogueLanguage);
  }
  // Where Debian's Qt lacks the language, Qt's words stay English with the
  // game's: never a third language.
  if (thisDesktop->qtHasWords) {
    ASSERT_EQ(installed.qtCatalogues.size(), 1) << "Debian's qt6-translations-l10n is missing";
    EXPECT_TRUE(installed.qtCatalogues.first().endsWith("/qtbase_" + language + ".qm"))
        << installed.qtCatalogues.first().toStdString();
  } else {
    EXPECT_TRUE(installed.qtCatalogues.isEmpty()) << installed.qtCatalogues.join(", ").toStdString();
  }
  EXPECT_EQ(QtsCancel(), QString::fromUtf8(thisDesktop->cancel));
}

// What the game says in each of its places, through the code that says it:
// each place finds its words under the context its catalogue entries have,
// through the catalogues installed and through the one read where no
// application serves.
TEST(ThisDesktop, SaysTheGamesWordsInItsLanguageInEveryPlace) {
  InstallForThisDesktop();
  const QString tickBar = QString::fromUtf8(thisDesktop->tickBar);
  EXPECT_EQ(QCoreApplication::translate("ScreenReader", "Tick bar"), tickBar);
  EXPECT_EQ(TranslatedWithoutApplication("ScreenReader", "Tick bar"), tickBar);
  EXPECT_EQ(screen_reader_words::PlaceAndCaption(screen_reader_words::CellPlace(1, 3), QStringLiteral("+5")),
            QString::fromUtf8(thisDesktop->cell));
#ifdef TAVRILO_WITH_WEB_WINDOW
  const QString note = StoppedPageNote::Words();
  EXPECT_TRUE(note.startsWith(QString::fromUtf8(thisDesktop->stoppedPageStart))) << note.toStdString();
  EXPECT_TRUE(note.contains(QString::fromUtf8(thisDesktop->stoppedPageLink))) << note.toStdString();
#endif
}

}  // namespace
}  // namespace tavrilo

// players_language_test [--desktop=LANGUAGE]: the choice of catalogue, and
// the desktop of the given case of kDesktops (Qt reads the locale once a
// process, so one desktop a process). As a desktop that sets only LANG
// (and LANGUAGE where the case does): nothing else chooses the language.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string option = "--desktop=";
  std::string language;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind(option, 0) == 0) language = std::string(argv[i]).substr(option.size());
  }
  if (language.empty()) {
    ::testing::GTEST_FLAG(filter) = "-ThisDesktop.*";
  } else {
    tavrilo::thisDesktop = tavrilo::DesktopOf(language);
    if (tavrilo::thisDesktop == nullptr) {
      std::fprintf(stderr, "players_language_test: no case for the desktop \"%s\" in kDesktops\n",
                   language.c_str());
      return 1;
    }
    ::testing::GTEST_FLAG(filter) = "ThisDesktop.*";
    qputenv("LANG", tavrilo::thisDesktop->lang);
    qputenv("LANGUAGE", tavrilo::thisDesktop->languageVariable);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) qputenv(variable, "");
  }
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
