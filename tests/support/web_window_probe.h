#pragma once

// The web window's parts as a test sees them: found by their object names,
// as accessibility tools and the desktop find them, not through accessors.

#include <QApplication>
#include <QLabel>
#include <QWebEngineView>

#include "ui/common/click_filter.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

// The web window on the screen, as the desktop finds it among the
// program's top-level windows; none while no web window is shown (one the
// player closed may still be on its way out, off the screen).
inline WebWindow* ShownWebWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<WebWindow*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

inline QWebEngineView* BrowserOf(const WebWindow& window) {
  return window.findChild<QWebEngineView*>(QString::fromLatin1(WebWindow::kBrowserName));
}

// The ">>" label.
inline QLabel* SiteRootLinkOf(const WebWindow& window) {
  return window.findChild<QLabel*>(QString::fromLatin1(WebWindow::kSiteRootLinkName));
}

// The note shown in the browser's place once its page was stopped.
inline QLabel* StoppedPageNoteOf(const WebWindow& window) {
  return window.findChild<QLabel*>(QString::fromLatin1(WebWindow::kStoppedPageNoteName));
}

inline ClickFilter* SiteRootLinkClicks(const WebWindow& window) {
  return ClickFilter::Of(SiteRootLinkOf(window));
}

}  // namespace tavrilo
