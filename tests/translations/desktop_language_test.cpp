// The real game and its web window on German and French desktops: the
// windows keep the game's own names in every language, and both programs
// start there as they do in English; on the terminal the game answers in the
// desktop's language, also before it has an application or a display. Qt
// reads the desktop's language from the environment: the system needs no
// locale of that name.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

INSTANTIATE_TEST_SUITE_P(Languages, GameOnADesktop,
                         ::testing::Values(Desktop{"German", "de_DE.UTF-8"},
                                           Desktop{"French", "fr_FR.UTF-8"}),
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

INSTANTIATE_TEST_SUITE_P(
    Languages, TerminalOnADesktop,
    ::testing::Values(
        TerminalDesktop{"German", "de_DE.UTF-8", "Aufruf: tavrilo [OPTION]...",
                        "tavrilo: es lässt sich keine Anzeige öffnen: DISPLAY ist nicht gesetzt\n"},
        TerminalDesktop{"French", "fr_FR.UTF-8", "Utilisation\u00a0: tavrilo [OPTION]...",
                        "tavrilo: impossible d’ouvrir un affichage\u00a0: DISPLAY n’est pas défini\n"},
        TerminalDesktop{"English", "C.UTF-8", "Usage: tavrilo [OPTION]...",
                        "tavrilo: cannot open a display: DISPLAY is not set\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrilo::testing
