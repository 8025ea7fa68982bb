#include "browser_environment.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace tavrilo {

namespace {

// Qt 6.4 tests this variable for presence only.
constexpr char kDisableSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
// With no session bus named, the D-Bus library starts one for the display
// (dbus-launch, dbus-daemon) that outlives a helper that crashed. A bus
// address where no bus can be stands for "none" instead.
constexpr char kSessionBusVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char kNoSessionBus[] = "unix:path=/dev/null";

bool RunsAsRoot() { return geteuid() == 0; }

}  // namespace

void PrepareBrowserEnvironment() {
  qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
  qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  if (qEnvironmentVariableIsEmpty(kSessionBusVariable)) qputenv(kSessionBusVariable, kNoSessionBus);
  if (RunsAsRoot() && !qEnvironmentVariableIsSet(kDisableSandboxVariable))
    qputenv(kDisableSandboxVariable, "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace tavrilo
