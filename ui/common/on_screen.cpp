#include "on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tavrilo {

namespace {

// The start of a span of this length, moved as little as can be to lie
// within first..first + room; the start wins where it cannot.
int FitSpan(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QRect FitIntoArea(const QRect& designed, const QRect& available) {
  if (available.isEmpty()) return designed;
  const int left = FitSpan(designed.left(), designed.width(), available.left(), available.width());
  const int top = FitSpan(designed.top(), designed.height(), available.top(), available.height());
  return QRect(QPoint(left, top), designed.size());
}

QRect PlaceOnScreen(const QRect& designed) {
  const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? FitIntoArea(designed, screen->availableGeometry()) : designed;
}

}  // namespace tavrilo
