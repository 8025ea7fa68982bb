#pragma once

#include <QWebEnginePage>

#include "page_dialogs.h"
#include "page_reach.h"

namespace tavrilo {

class NavigationLimiter;

// The browser's page: no page can open a further window, whether by script
// or by a link with a target; its dialogs are PageDialogs, and its console
// messages stay its own. It may load only so many pages in a while, and its
// renderer's data is bounded as soon as the renderer is known. Its frames
// and what it loads stay within the reach it is given.
class WebWindowPage : public QWebEnginePage {
  Q_OBJECT

 public:
  WebWindowPage(QWebEngineProfile* profile, PageReach reach, QObject* parent);

  PageDialogs& dialogs() { return dialogs_; }

  // The user asked for a page: it has its whole budget of navigations again.
  void RestartNavigations();

 signals:
  // The page loaded pages too often; the last was refused.
  void navigationsOverrun();

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                        QString* result) override;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                const QString& sourceID) override;

 private:
  PageDialogs dialogs_;
  PageReach reach_;
  NavigationLimiter* navigations_;
  // Where the main frame was last sent: a redirect comes from there.
  QUrl mainFrameGoingTo_;
};

}  // namespace tavrilo
