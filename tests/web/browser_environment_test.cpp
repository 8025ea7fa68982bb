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

// With no bus named, the D-Bus library would start one that outlives us.
TEST(BrowserEnvironment, NamesABusThatIsNoneWhereTheSessionHasNone) {
  constexpr char kBus[] = "DBUS_SESSION_BUS_ADDRESS";
  for (const char* missing : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    if (missing)
      qputenv(kBus, missing);
    else
      qunsetenv(kBus);
    PrepareBrowserEnvironment();
    EXPECT_FALSE(qEnvironmentVariableIsEmpty(kBus));
  }
  qputenv(kBus, "unix:path=/run/user/1000/bus");
  PrepareBrowserEnvironment();
  EXPECT_EQ(qgetenv(kBus), "unix:path=/run/user/1000/bus");
}

}  // namespace
}  // namespace tavrilo
