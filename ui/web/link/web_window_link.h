#pragma once

// The game's end of the web window. The window and its browser live in a
// helper process, tavrilo-web, so that the game never loads the browser: a
// browser crash cannot touch the game, and a game whose web window is not
// open pays nothing for it. The helper is retired shortly after the user
// closes the web window; a "WEB" click before that shows the window again in
// the same helper.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "ui/common/web_channel/web_channel.h"

class QProcess;

namespace tavrilo {

struct WebHelperLaunch {
  QString helperPath;
  QString guidePageAddress;
  QString siteRootAddress;
  // Where helperPath was looked for, when it was: named when it is in none.
  QStringList placesLooked = {};
};

class WebWindowLink : public QObject {
  Q_OBJECT

 public:
  // Finds tavrilo-web beside the game's executable (or where it is
  // installed) and uses the addresses the game was built with.
  explicit WebWindowLink(QObject* parent = nullptr);
  explicit WebWindowLink(WebHelperLaunch launch, QObject* parent = nullptr);
  ~WebWindowLink() override;

  // The "WEB" label: starts the helper on first use, then has it show the web
  // window and navigate to the guide page, on every call. If the helper
  // cannot run, the game goes on and one line on stderr says why.
  void OpenWebWindow();

  // True from an OpenWebWindow until the user closes the web window or the
  // helper ends, so a game whose main window is closed knows to wait.
  bool isWebWindowShown() const;

  // For "End": the web window disappears, and neither the helper nor any of
  // its browser's processes remains when this returns.
  void EndHelperAndWait();

 signals:
  void webWindowShownChanged(bool shown);

 private:
  static WebHelperLaunch BuiltInLaunch();
  void SetUpRetirement();
  bool StartHelper();
  void ReadReports();
  void HandleReport(const QByteArray& line);
  void HandleHelperFailure();
  void HandleHelperFinished();
  // Closes the helper's input and lets it end on its own, killed if it
  // lingers; nothing waits for it.
  void EndHelperInBackground();
  // Drops a helper that could not start or has ended by itself.
  void ForgetHelper();
  void SetShown(bool shown);

  WebHelperLaunch launch_;
  bool launchResolved_ = false;
  QProcess* helper_ = nullptr;
  LineSplitter reports_;
  // Opens sent that the helper has not answered yet: a "hidden" report that
  // crosses one of them is stale.
  int opensInFlight_ = 0;
  bool closing_ = false;
  bool shown_ = false;
  QTimer retirement_;
};

}  // namespace tavrilo
