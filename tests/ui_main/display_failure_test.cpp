// The one line said when there is no display: what Qt and the environment
// hand it is printed as every quote on the terminal is.

#include "ui/common/display_failure.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QString>

namespace tavrilo {
namespace {

bool HasControl(const QString& text) {
  for (const QChar c : text)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// A platform's name comes from its plugin's metadata, which anyone can write.
TEST(DisplayFailureReason, QuotesQtsListOfPlatformsPrintably) {
  setenv("QT_QPA_PLATFORM", "nosuch", 1);
  const QString reason = DisplayFailureExit::Reason(
      QStringLiteral("Could not find the Qt platform plugin \"nosuch\" in \"\"\n"
                     "Available platform plugins are: xcb, evil\x1b]0;pwned\x07\x9b"
                     "2J, offscreen.\n"));
  unsetenv("QT_QPA_PLATFORM");
  EXPECT_FALSE(HasControl(reason)) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QStringLiteral("evil\\x1b]0;pwned\\x07"))) << reason.toStdString();
  EXPECT_TRUE(reason.contains(QStringLiteral("\"nosuch\"; there are: ")));
  EXPECT_TRUE(reason.contains(QStringLiteral(", offscreen, xcb"))) << reason.toStdString();
}

}  // namespace
}  // namespace tavrilo
