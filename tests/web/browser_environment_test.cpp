#include "ui/web/helper/browser_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace tavrilo {
namespace {

constexpr char kSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";

TEST(BrowserEnvironment, KeepsShaderCachesOffTheDisk) {
  qunsetenv("QT_DISABLE_SHADER_DISK_CACHE");
  qputenv("MESA_SHADER_CACHE_DISABLE", "false");
  PrepareBrowserEnvironment();
  EXPECT_EQ(qgetenv("QT_DISABLE_SHADER_DISK_CACHE"), "1");
  EXPECT_EQ(qgetenv("MESA_SHADER_CACHE_DISABLE"), "true");
}

TEST(BrowserEnvironment, TurnsTheSandboxOffOnlyForRoot) {
  qunsetenv(kSandboxVariable);
  PrepareBrowserEnvironment();
  EXPECT_EQ(qEnvironmentVariableIsSet(kSandboxVariable), geteuid() == 0);
}

TEST(BrowserEnvironment, LeavesASandboxSettingAlone) {
  qputenv(kSandboxVariable, "");
  PrepareBrowserEnvironment();
  EXPECT_TRUE(qEnvironmentVariableIsSet(kSandboxVariable));
  EXPECT_EQ(qgetenv(kSandboxVariable), "");
}

}  // namespace
}  // namespace tavrilo
