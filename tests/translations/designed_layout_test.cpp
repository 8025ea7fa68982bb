// Both windows on a desktop whose language is written right to left: Qt's
// catalogue of the language asks to mirror every window, and the game keeps
// them as designed all the same; only the stopped page's note, a paragraph
// of the language, reads right to left.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QWebEngineProfile>
#include <QWidget>
#include <cstdio>

#include "tests/support/x_server.h"
#include "ui/common/players_language.h"
#include "ui/main/main_window.h"
#include "ui/web/helper/browser_environment.h"
#include "ui/web/window/stopped_page_note.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {
namespace {

// A window and each of its controls, but for those that may read right to left.
::testing::AssertionResult LaidOutLeftToRight(const QWidget& window, const QWidget* except = nullptr) {
  QList<const QWidget*> widgets = {&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets.append(child);
  for (const QWidget* widget : widgets) {
    if (widget != except && widget->isRightToLeft())
      return ::testing::AssertionFailure()
             << widget->metaObject()->className() << " \"" << widget->objectName().toStdString()
             << "\" is laid out right to left";
  }
  return ::testing::AssertionSuccess();
}

class RightToLeftDesktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallPlayersLanguage(*QCoreApplication::instance(),
                           {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")});
    // As in play, where the event loop delivers the language change that
    // installing the catalogues posted before any window shows.
    QCoreApplication::sendPostedEvents();
  }
};

TEST_F(RightToLeftDesktop, QtsCatalogueAsksToMirrorTheWindows) {
  // Else the other cases prove nothing.
  EXPECT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), "RTL");
}

TEST_F(RightToLeftDesktop, TheGamesWindowKeepsItsDesignedLayout) {
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  MainWindow window;
  EXPECT_TRUE(LaidOutLeftToRight(window));
}

TEST_F(RightToLeftDesktop, TheWebWindowKeepsItsLayoutAndItsLinkWhileTheNoteReadsRightToLeft) {
  QWebEngineProfile profile;
  WebWindow window({QStringLiteral("http://127.0.0.1:9/guide/"), QStringLiteral("http://127.0.0.1:9/")},
                   &profile);
  const auto* note = window.findChild<StoppedPageNote*>(QString::fromLatin1(WebWindow::kStoppedPageNoteName));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(LaidOutLeftToRight(window, note));
  // ">>" drawn at the left of its place, as designed, and not mirrored into "<<".
  const auto* link = window.findChild<QLabel*>(QString::fromLatin1(WebWindow::kSiteRootLinkName));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(QStyle::visualAlignment(link->layoutDirection(), link->alignment()) & Qt::AlignLeft);
  EXPECT_TRUE(note->isRightToLeft());
  EXPECT_TRUE(note->text().isRightToLeft()) << note->text().toStdString();
}

}  // namespace
}  // namespace tavrilo

// As a desktop in Arabic that sets only LANG.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const tavrilo::testing::XServer server;
  if (!tavrilo::testing::ShowThisProcessOn(server)) return 1;
  qputenv("LANG", "ar_EG.UTF-8");
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qputenv(variable, "");
  tavrilo::PrepareBrowserEnvironment();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
