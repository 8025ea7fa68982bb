// Where the web window's pages may go and what they may load, with the
// game's own pages under a scheme of the game's, as the helper names it.

#include "ui/web/window/page_reach.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrilo {
namespace {

constexpr char kOwnScheme[] = "tavrilo";
constexpr char kWebPage[] = "https://127.0.0.1/guide/";
constexpr char kOwnPage[] = "tavrilo://help/guide/";

struct Reach {
  const char* address;
  const char* asker;
  bool frameMay;
  bool pageMay;
};

void PrintTo(const Reach& reach, std::ostream* out) { *out << reach.address << " from " << reach.asker; }

class ReachOfAPage : public ::testing::TestWithParam<Reach> {};

TEST_P(ReachOfAPage, FramesShowWebPagesAndPagesLoadWhatTheWebMay) {
  const PageReach reach({QString::fromLatin1(kOwnScheme)});
  const Reach& c = GetParam();
  EXPECT_EQ(reach.FrameMayShow(QUrl(QString::fromLatin1(c.address)), QUrl(QString::fromLatin1(c.asker))),
            c.frameMay);
  EXPECT_EQ(reach.PageMayLoad(QUrl(QString::fromLatin1(c.address)), QUrl(QString::fromLatin1(c.asker))),
            c.pageMay);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ReachOfAPage,
                         ::testing::Values(Reach{"http://127.0.0.1/next", kWebPage, true, true},
                                           Reach{"https://127.0.0.1/next", kWebPage, true, true},
                                           Reach{"about:blank", kWebPage, true, false},
                                           Reach{"about:srcdoc", kWebPage, true, false},
                                           Reach{"data:text/html,x", kWebPage, false, true},
                                           Reach{"blob:https://127.0.0.1/1234", kWebPage, false, true},
                                           Reach{"wss://127.0.0.1/socket", kWebPage, false, true},
                                           Reach{"qrc:/assets/icon-16.png", kWebPage, false, false},
                                           Reach{"qrc:/assets/icon-16.png", kOwnPage, false, false},
                                           Reach{"file:///etc/hostname", kWebPage, false, false},
                                           Reach{"file:///etc/hostname", kOwnPage, false, false},
                                           Reach{"mailto:player@127.0.0.1", kWebPage, false, false},
                                           Reach{"javascript:alert(1)", kWebPage, false, false},
                                           Reach{"chrome://gpu", kWebPage, false, false},
                                           Reach{"view-source:https://127.0.0.1/", kWebPage, false, false},
                                           // The game's own pages: to each other, and out to the web.
                                           Reach{"tavrilo://help/guide/", kWebPage, false, false},
                                           Reach{"tavrilo://help/guide/", "", false, false},
                                           Reach{"tavrilo://help/guide/", "null", false, false},
                                           Reach{"tavrilo://about", kOwnPage, true, true},
                                           Reach{"https://127.0.0.1/", kOwnPage, true, true}));

TEST(ReachOfTheGame, ShowsWebPagesAndItsOwnOnly) {
  const PageReach reach({QString::fromLatin1(kOwnScheme)});
  for (const char* address : {kWebPage, "http://127.0.0.1:8080", kOwnPage, "tavrilo://about"})
    EXPECT_TRUE(reach.GameMayShow(QUrl(QString::fromLatin1(address)))) << address;
  for (const char* address :
       {"qrc:/assets/web.jpg", "file:///etc/hostname", "data:text/html,x", "mailto:x@y"})
    EXPECT_FALSE(reach.GameMayShow(QUrl(QString::fromLatin1(address)))) << address;
}

// Without a scheme of its own, the game's pages are web pages like any.
TEST(ReachOfTheGame, NamesNoSchemeOfItsOwnUnlessGivenOne) {
  const PageReach reach;
  EXPECT_FALSE(reach.GameMayShow(QUrl(QString::fromLatin1(kOwnPage))));
  EXPECT_FALSE(reach.FrameMayShow(QUrl(QString::fromLatin1(kOwnPage)), QUrl(QString::fromLatin1(kOwnPage))));
}

}  // namespace
}  // namespace tavrilo
