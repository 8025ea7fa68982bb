#include "browser_environment.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace tavrilo {

namespace {

// Qt 6.4 tests this variable for presence only.
constexpr char kDisableSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";

bool RunsAsRoot() { return geteuid() == 0; }

}  // namespace

void PrepareBrowserEnvironment() {
  qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
  qputenv("MESA_SHADER_CACHE_DISABLE", "true");
  if (RunsAsRoot() && !qEnvironmentVariableIsSet(kDisableSandboxVariable))
    qputenv(kDisableSandboxVariable, "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace tavrilo
