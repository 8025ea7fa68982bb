// The real game and its web window on desktops of other languages: the
// windows keep the game's own names in every language, and both programs
// start there as they do in English; on the terminal the game answers in the
// desktop's language, also before it has an application or a display. Qt
// reads the desktop's language from the environment: the system needs no
// locale of that name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/process_group.h"
#include "tests/support/real_game.h"

namespace tavrilo::testing {
namespace {

struct Desktop {
  const char* name;
  const char* lang;
};

// As a desktop that sets only LANG: nothing else chooses the language.
const std::vector<const char*> kOtherLanguageSettings = {"LANGUAGE", "LC_ALL", "LC_MESSAGES"};

class GameOnADesktop : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    game_.SetEnvironment("LANG", GetParam().lang);
    for (const char* variable : kOtherLanguageSettings) game_.SetEnvironment(variable, "");
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << "--- the game's stderr:\n" << game_.Stderr();
  }
  RealGame game_;
};

TEST_P(GameOnADesktop, KeepsTheGamesOwnNames) {
  ASSERT_EQ(game_.Start(), "");
  EXPECT_EQ(game_.desktop().Title(game_.window()), kMainWindowTitle);
  // The web window is found by its title, "Morvantel Game".
  EXPECT_TRUE(game_.OpenWebWindow()) << "no web window named " << kWebWindowTitle;
}

// Languages of each kind of script and reading: Latin, written right to
// left, Chinese characters, and one Debian's Qt has no words of.
INSTANTIATE_TEST_SUITE_P(Languages, GameOnADesktop,
                         ::testing::Values(Desktop{"German", "de_DE.UTF-8"}, Desktop{"French", "fr_FR.UTF-8"},
                                           Desktop{"Arabic", "ar_EG.UTF-8"},
                                           Desktop{"Japanese", "ja_JP.UTF-8"},
                                           Desktop{"Swedish", "sv_SE.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TerminalDesktop {
  const char* name;
  const char* lang;
  const char* helpStart;  // the first line of tavrilo --help
  const char* noDisplay;  // all the game says when it finds no display
};

// The game run with no display at all, on a desktop of the given language.
class TerminalOnADesktop : public ::testing::TestWithParam<TerminalDesktop> {
 protected:
  void SetUp() override {
    scratch_ =
        std::filesystem::temp_directory_path() / ("tavrilo-terminal-language-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch_);
  }
  void TearDown() override { std::filesystem::remove_all(scratch_); }

  struct Said {
    std::string out;
    std::string err;
  };
  Said Run(const std::vector<std::string>& arguments) {
    ProgramLaunch launch;
    launch.arguments = {TAVRILO_GAME};
    launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
    launch.unsetEnvironment = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    launch.environment = {{"LANG", GetParam().lang}};
    for (const char* variable : kOtherLanguageSettings) launch.environment[variable] = "";
    launch.stdoutPath = scratch_ / "out";
    launch.stderrPath = scratch_ / "err";
    ProcessGroup started(launch);
    EXPECT_TRUE(started.WaitForExit(30s)) << "the game did not end";
    return {ReadWholeFile(scratch_ / "out"), ReadWholeFile(scratch_ / "err")};
  }

  std::filesystem::path scratch_;
};

TEST_P(TerminalOnADesktop, AnswersHelpInTheDesktopsLanguage) {
  const Said said = Run({"--help"});
  EXPECT_EQ(said.out.substr(0, said.out.find('\n')), GetParam().helpStart) << said.out;
  // The options stay as the game reads them.
  EXPECT_NE(said.out.find("  -h, --help  "), std::string::npos) << said.out;
  EXPECT_EQ(said.err, "");
}

TEST_P(TerminalOnADesktop, SaysThereIsNoDisplayInTheDesktopsLanguage) {
  const Said said = Run({});
  EXPECT_EQ(said.err, GetParam().noDisplay);
  EXPECT_EQ(said.out, "");
}

// Every language of the game (po/LINGUAS), and English.
const TerminalDesktop kTerminalDesktops[] = {
    TerminalDesktop{"de", "de_DE.UTF-8", "Aufruf: tavrilo [OPTION]...",
                    "tavrilo: es lässt sich keine Anzeige öffnen: DISPLAY ist nicht gesetzt\n"},
    TerminalDesktop{"fr", "fr_FR.UTF-8", "Utilisation\u00a0: tavrilo [OPTION]...",
                    "tavrilo: impossible d’ouvrir un affichage\u00a0: DISPLAY n’est pas défini\n"},
    TerminalDesktop{"es", "es_ES.UTF-8", "Uso: tavrilo [OPCIÓN]...",
                    "tavrilo: no se puede abrir ninguna pantalla: la variable DISPLAY no está definida\n"},
    TerminalDesktop{"pt_BR", "pt_BR.UTF-8", "Uso: tavrilo [OPÇÃO]...",
                    "tavrilo: não foi possível abrir uma tela: a variável DISPLAY não está definida\n"},
    TerminalDesktop{"it", "it_IT.UTF-8", "Uso: tavrilo [OPZIONE]...",
                    "tavrilo: impossibile aprire uno schermo: la variabile DISPLAY non è impostata\n"},
    TerminalDesktop{"nl", "nl_NL.UTF-8", "Gebruik: tavrilo [OPTIE]...",
                    "tavrilo: kan geen scherm openen: de variabele DISPLAY is niet ingesteld\n"},
    TerminalDesktop{"pl", "pl_PL.UTF-8", "Użycie: tavrilo [OPCJA]...",
                    "tavrilo: nie można otworzyć ekranu: zmienna DISPLAY nie jest ustawiona\n"},
    TerminalDesktop{"ru", "ru_RU.UTF-8", "Использование: tavrilo [ПАРАМЕТР]...",
                    "tavrilo: не удаётся открыть дисплей: переменная DISPLAY не задана\n"},
    TerminalDesktop{"uk", "uk_UA.UTF-8", "Використання: tavrilo [ПАРАМЕТР]...",
                    "tavrilo: не вдається відкрити дисплей: змінну DISPLAY не задано\n"},
    TerminalDesktop{"cs", "cs_CZ.UTF-8", "Použití: tavrilo [VOLBA]...",
                    "tavrilo: žádný displej nelze otevřít: proměnná DISPLAY není nastavena\n"},
    TerminalDesktop{"sv", "sv_SE.UTF-8", "Användning: tavrilo [FLAGGA]...",
                    "tavrilo: kan inte öppna någon skärm: variabeln DISPLAY är inte satt\n"},
    TerminalDesktop{"da", "da_DK.UTF-8", "Brug: tavrilo [TILVALG]...",
                    "tavrilo: kan ikke åbne en skærm: variablen DISPLAY er ikke sat\n"},
    TerminalDesktop{"fi", "fi_FI.UTF-8", "Käyttö: tavrilo [VALITSIN]...",
                    "tavrilo: näyttöä ei voi avata: muuttujaa DISPLAY ei ole asetettu\n"},
    TerminalDesktop{"hu", "hu_HU.UTF-8", "Használat: tavrilo [KAPCSOLÓ]...",
                    "tavrilo: nem nyitható meg kijelző: a(z) DISPLAY változó nincs beállítva\n"},
    TerminalDesktop{"tr", "tr_TR.UTF-8", "Kullanım: tavrilo [SEÇENEK]...",
                    "tavrilo: bir ekran açılamıyor: DISPLAY değişkeni ayarlanmamış\n"},
    TerminalDesktop{"el", "el_GR.UTF-8", "Χρήση: tavrilo [ΕΠΙΛΟΓΗ]...",
                    "tavrilo: δεν είναι δυνατό το άνοιγμα οθόνης: η μεταβλητή DISPLAY δεν έχει οριστεί\n"},
    TerminalDesktop{"ja", "ja_JP.UTF-8", "使い方: tavrilo [オプション]...",
                    "tavrilo: ディスプレイを開けません: 環境変数 DISPLAY が設定されていません\n"},
    TerminalDesktop{"zh_CN", "zh_CN.UTF-8", "用法：tavrilo [选项]...",
                    "tavrilo: 无法打开显示器：未设置环境变量 DISPLAY\n"},
    TerminalDesktop{"zh_TW", "zh_TW.UTF-8", "用法：tavrilo [選項]...",
                    "tavrilo: 無法開啟顯示器：未設定環境變數 DISPLAY\n"},
    TerminalDesktop{"ko", "ko_KR.UTF-8", "사용법: tavrilo [옵션]...",
                    "tavrilo: 디스플레이를 열 수 없습니다: DISPLAY 변수가 설정되지 않았습니다\n"},
    TerminalDesktop{"ar", "ar_EG.UTF-8", "الاستخدام: tavrilo [خيار]...",
                    "tavrilo: تعذّر فتح شاشة: المتغير DISPLAY غير مضبوط\n"},
    TerminalDesktop{"en", "C.UTF-8", "Usage: tavrilo [OPTION]...",
                    "tavrilo: cannot open a display: DISPLAY is not set\n"}};

INSTANTIATE_TEST_SUITE_P(Languages, TerminalOnADesktop, ::testing::ValuesIn(kTerminalDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

// A language the game speaks is heard on the terminal too.
TEST(TerminalLanguages, EveryLanguageOfTheGameHasACase) {
  std::ifstream languages(TAVRILO_LINGUAS);
  ASSERT_TRUE(languages) << TAVRILO_LINGUAS;
  for (std::string language; std::getline(languages, language);) {
    if (language.empty() || language[0] == '#') continue;
    const auto found = std::find_if(std::begin(kTerminalDesktops), std::end(kTerminalDesktops),
                                    [&](const TerminalDesktop& desktop) { return language == desktop.name; });
    EXPECT_NE(found, std::end(kTerminalDesktops)) << "no terminal case for " << language;
  }
}

}  // namespace
}  // namespace tavrilo::testing
