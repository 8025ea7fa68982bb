// The real game and its web window on German and French desktops: the
// windows keep the game's own names in every language, and both programs
// start there as they do in English. Qt reads the desktop's language from
// the environment: the system needs no locale of that name.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "tests/support/real_game.h"

namespace tavrilo::testing {
namespace {

struct Desktop {
  const char* name;
  const char* lang;
};

class GameOnADesktop : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    game_.SetEnvironment("LANG", GetParam().lang);
    // As a desktop that sets only LANG: nothing else chooses the language.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) game_.SetEnvironment(variable, "");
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

}  // namespace
}  // namespace tavrilo::testing
