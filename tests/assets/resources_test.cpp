/*
 * Loads the pictures embedded in the program by their resource paths and holds them to fixed
 * facts. One parameterised test decodes each listed file and compares its stored size; a second
 * pairs each plain picture with its @2x twin and compares pixel ratios and logical sizes; a third
 * makes sure the install icons are absent. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include "tests/support/case_name.h"

namespace tavrilo::assets_test {
namespace {

struct ResourceCase {
  const char* path;
  // Stored pixels, not logical ones, so an @2x row holds twice the plain numbers: 1136 by 482
  // against 568 by 241.
  QSize pixels;
};

// GoogleTest finds this through the namespace of ResourceCase and then prints the path instead of
// raw bytes.
void PrintTo(const ResourceCase& resource, std::ostream* out) { *out << resource.path; }

class EmbeddedPicture : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(EmbeddedPicture, LoadsWithItsPixelSize) {
  const QImage picture(QString::fromLatin1(GetParam().path));
  // A QImage is null both when the path is absent and when its data cannot be decoded; stopping
  // here avoids a second, misleading failure about its size.
  ASSERT_FALSE(picture.isNull()) << GetParam().path << " is not embedded";
  EXPECT_EQ(picture.size(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Resources, EmbeddedPicture,
                         ::testing::Values(ResourceCase{":/assets/background.jpg", {568, 241}},
                                           ResourceCase{":/assets/background@2x.jpg", {1136, 482}},
                                           ResourceCase{":/assets/logo.jpg", {181, 44}},
                                           ResourceCase{":/assets/logo@2x.jpg", {362, 88}},
                                           ResourceCase{":/assets/web.jpg", {720, 543}},
                                           ResourceCase{":/assets/web@2x.jpg", {1440, 1086}},
                                           ResourceCase{":/assets/icon-16.png", {16, 16}},
                                           ResourceCase{":/assets/icon-32.png", {32, 32}}),
                         [](const auto& info) {
                           // A path holds slashes, dots and @, which GoogleTest does not accept in
                           // a parameter name, and two equal names would be rejected as well.
                           return tavrilo::testing::ResourceCaseName(info.param.path);
                         });

// The windows load the @2x file on dense screens and rely on it keeping the
// logical size of the plain one.
TEST(EmbeddedPicture, DoubleSizeFilesCarryTheirPixelRatio) {
  for (const QString name : {"background", "logo", "web"}) {
    const QImage plain(":/assets/" + name + ".jpg");
    const QImage dense(":/assets/" + name + "@2x.jpg");
    EXPECT_EQ(plain.devicePixelRatio(), 1.0) << name.toStdString();
    EXPECT_EQ(dense.devicePixelRatio(), 2.0) << name.toStdString();
    // Logical size is the stored size divided by the ratio: web@2x gives 1440 by 1086 over 2,
    // which is 720 by 543.
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(plain.size())) << name.toStdString();
  }
}

// The installed icons belong to packaging, not to the program.
TEST(EmbeddedPicture, LeavesTheInstallIconsOut) {
  EXPECT_FALSE(QFile::exists(":/assets/tavrilo.ico"));
  EXPECT_FALSE(QFile::exists(":/assets/hicolor/scalable/apps/tavrilo.svg"));
  EXPECT_FALSE(QFile::exists(":/assets/hicolor/48x48/apps/tavrilo.png"));
}

}  // namespace
}  // namespace tavrilo::assets_test
