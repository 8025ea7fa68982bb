#pragma once

#include <QApplication>
#include <memory>

#include "ui/common/display_failure.h"

namespace tavrilo {

// The game's QApplication. Its window reaches an X server by plain image
// requests instead of shared memory: through shared memory Qt waits a round
// trip for the server before each repaint that overlaps the last one, and
// neighbouring tick-bar segments share a pixel column, so at the fastest
// pace that is twenty round trips, and twice as many thread wake-ups, a
// second. For a window this small, sending the changed pixels costs less.
// A user's own QT_XCB_NO_MITSHM setting is left as it is, and programs the
// game starts inherit the environment as it was. windowSystem is what the
// command line chose, for the message when it cannot be reached.
std::unique_ptr<QApplication> MakeGameApplication(int& argc, char** argv,
                                                  const DisplayFailureExit::Choice& windowSystem);

}  // namespace tavrilo
