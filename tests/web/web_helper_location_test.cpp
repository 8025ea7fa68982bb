#include "ui/web/link/web_helper_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tavrilo {
namespace {

// A game folder beside an installed helper folder, as in /usr/games and
// /usr/libexec/tavrilo.
class HelperLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir(root_.path()).mkpath("games"));
    ASSERT_TRUE(QDir(root_.path()).mkpath("libexec/tavrilo"));
  }

  QString Path(const QString& relative) const { return QDir::cleanPath(root_.filePath(relative)); }

  void PlaceHelper(const QString& relative, QFile::Permissions permissions) const {
    QFile helper(Path(relative));
    ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
    helper.close();
    ASSERT_TRUE(helper.setPermissions(permissions));
  }

  QString GameDirectory() const { return Path("games"); }

  static constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  QTemporaryDir root_;
};

TEST_F(HelperLocation, PrefersTheHelperBesideTheGame) {
  PlaceHelper("games/tavrilo-web", kExecutable);
  PlaceHelper("libexec/tavrilo/tavrilo-web", kExecutable);
  EXPECT_EQ(FindWebHelper(GameDirectory()), Path("games/tavrilo-web"));
}

TEST_F(HelperLocation, FindsTheInstalledHelper) {
  PlaceHelper("libexec/tavrilo/tavrilo-web", kExecutable);
  EXPECT_EQ(FindWebHelper(GameDirectory()), Path("libexec/tavrilo/tavrilo-web"));
}

TEST_F(HelperLocation, SkipsAFileThatCannotRun) {
  PlaceHelper("games/tavrilo-web", QFile::ReadOwner | QFile::WriteOwner);
  PlaceHelper("libexec/tavrilo/tavrilo-web", kExecutable);
  EXPECT_EQ(FindWebHelper(GameDirectory()), Path("libexec/tavrilo/tavrilo-web"));
}

TEST_F(HelperLocation, NamesThePlaceBesideTheGameWhenThereIsNone) {
  EXPECT_EQ(QDir::cleanPath(FindWebHelper(GameDirectory())), Path("games/tavrilo-web"));
}

TEST_F(HelperLocation, LooksBesideTheGameThenInTheInstalledFolder) {
  EXPECT_EQ(WebHelperPlaces(GameDirectory()),
            QStringList({Path("games/tavrilo-web"), Path("libexec/tavrilo/tavrilo-web")}));
}

}  // namespace
}  // namespace tavrilo
