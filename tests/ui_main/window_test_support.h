#pragma once

// Shared helpers of the main window's widget tests: a window on a game the
// test has set up, what the game predicts for the same events, and pixels.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "game/cell_codes.h"
#include "game/display_steps.h"
#include "game/game.h"
#include "tests/support/main_window_probe.h"
#include "tests/support/paint_counter.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/system_colours.h"

namespace tavrilo::testing {

// A started game with one cell changed and the board drawn again.
inline Game GameWithCell(int col, int row, CellCode code, Game game = StartedGame()) {
  game.board[row][col] = code;
  RenderBoard(game);
  return game;
}

inline MainWindowProbe Probe(const MainWindow& window) { return MainWindowProbe(window); }

// The labels' and the frame's paints, counted from before the window is shown.
inline void WatchPaints(PaintCounter& paints, MainWindow& window) {
  for (LabelView* label : Probe(window).Labels()) paints.Watch(*label);
  paints.Watch(Probe(window).Frame());
}

// A window shown on screen with everything painted.
inline std::unique_ptr<MainWindow> ShownWindow(Game game = StartedGame(), PaintCounter* paints = nullptr) {
  auto window = std::make_unique<MainWindow>(std::move(game));
  if (paints) WatchPaints(*paints, *window);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  QCoreApplication::processEvents();
  return window;
}

inline QColor OnScreen(Colour colour) { return ResolveColour(colour); }

// Where a point of a control lies in the window.
inline QPoint InWindow(const QWidget& control, QPoint local) {
  return control.mapTo(control.window(), local);
}

// The window as it looks, one image pixel per logical pixel at scale 1.
inline QImage Grab(MainWindow& window) { return window.grab().toImage(); }

inline QColor PixelAt(const QImage& image, QPoint logical) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)));
}

// A point inside a bordered label's fill, clear of its centred text.
inline QPoint FillPoint(const LabelView& label) { return InWindow(label, QPoint(2, label.height() - 3)); }

inline void Click(QWidget& control, QPoint local = {}) {
  QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier,
                    local.isNull() ? control.rect().center() : local);
}

}  // namespace tavrilo::testing
