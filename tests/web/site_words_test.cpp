// Which language the game's site speaks: the game's own, where the site has
// words for it, English otherwise.

#include "ui/web/site/site_words.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

struct LanguageCase {
  const char* name;
  const char* gameCatalogue;
  const char* language;  // the pages' lang
  const char* heading;   // what a heading of the guide reads there
};

class SiteLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SiteLanguage, FollowsTheGamesCatalogue) {
  const SiteWords words = SiteWords::ForGameCatalogue(QString::fromLatin1(GetParam().gameCatalogue));
  EXPECT_EQ(words.language(), QString::fromLatin1(GetParam().language));
  EXPECT_EQ(words.direction(), QStringLiteral("ltr"));
  EXPECT_EQ(words.translate("GuidePage", "The arrow keys"), QString::fromUtf8(GetParam().heading));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, SiteLanguage,
    ::testing::Values(LanguageCase{"English", "", "en", "The arrow keys"},
                      LanguageCase{"German", ":/i18n/tavrilo_de.qm", "de", "Die Pfeiltasten"},
                      LanguageCase{"French", ":/i18n/tavrilo_fr.qm", "fr", "Les touches fléchées"},
                      // A country's variant reads the language's words.
                      LanguageCase{"Austrian", ":/i18n/tavrilo_de_AT.qm", "de", "Die Pfeiltasten"},
                      // A language the game speaks and the guide does not yet.
                      LanguageCase{"WithoutGuide", ":/i18n/tavrilo_es.qm", "en", "The arrow keys"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrilo
