#include "game_application.h"

#include "ui/common/players_language.h"
#include "ui/display_failure.h"

namespace tavrilo {

namespace {
constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
}  // namespace

std::unique_ptr<QApplication> MakeGameApplication(int& argc, char** argv) {
  // Qt reads the setting once, while it connects to the display.
  const bool chosenByUser = qEnvironmentVariableIsSet(kNoSharedMemory);
  if (!chosenByUser) qputenv(kNoSharedMemory, "1");
  const DisplayFailureExit noDisplay("tavrilo");
  auto application = std::make_unique<QApplication>(argc, argv);
  if (!chosenByUser) qunsetenv(kNoSharedMemory);
  // Qt's own catalogue names the actions a screen reader offers.
  InstallPlayersLanguage(*application, {QStringLiteral("qtbase")});
  return application;
}

}  // namespace tavrilo
