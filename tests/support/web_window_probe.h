#pragma once

// The web window's parts as a test sees them: found by their object names,
// as accessibility tools and the desktop find them, not through accessors.

#include <QLabel>
#include <QWebEngineView>

#include "ui/common/click_filter.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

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
