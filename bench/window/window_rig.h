#pragma once

// Drives the real main window the way the platform does: clicks and keys go
// to its native window, which hands them to the control beneath, and the
// repaint they cause is carried out at once instead of on the next pass of
// the event loop.

#include <QPoint>
#include <Qt>

#include "game/game.h"
#include "ui/main/main_window.h"

class QWidget;

namespace tavrilo::bench {

// The window owns its game and shows it read-only. A benchmark changes the
// next cells to come the way the core's benchmarks do, so that every
// repetition does the same kind of work; the window shows the change at its
// next event, as it would any change the game made.
Game& GameOf(MainWindow& window);

// Shown on the offscreen platform and painted once.
void ShowAndPaint(MainWindow& window);

// Paints whatever the last event marked dirty into the window's backing
// store and flushes it: what the event loop would do next.
void RepaintNow();

void Click(QWidget& control, QPoint local);
void PressAndRelease(MainWindow& window, Qt::Key key);

// A point on the board's frame clear of every label: a click there scrolls.
QPoint FrameSurfacePoint();

}  // namespace tavrilo::bench
