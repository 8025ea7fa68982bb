#pragma once

// Keeps the web window for the helper process: one off-the-record browser
// profile for the process's lifetime, a watchdog on its pages' renderers,
// and the web window created when the game asks for it and ended when the
// user closes it.

#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/web/window/window.h"

class QWebEngineProfile;

namespace tavrilo {

class RendererWatchdog;
class WebWindow;

class WebWindowHost : public QObject {
  Q_OBJECT

 public:
  explicit WebWindowHost(WebAddresses addresses, QObject* parent = nullptr);
  ~WebWindowHost() override;

  // Creates the web window if it does not exist, shows it and navigates it to
  // the guide page. A window the user has just closed, still on its way out,
  // is not shown again: a new one takes its place.
  void OpenWebWindow();
  // Hides every window of ours and their dialogs at once, and ends the
  // dialogs, so that nothing stays on screen while the process winds down.
  // Safe inside a dialog's event loop; the windows themselves go with the
  // host.
  void LeaveScreen();

 signals:
  void webWindowShownChanged(bool shown);

 private:
  WebWindow* CreateWebWindow();
  void RetireWebWindow(WebWindow* window);

  WebAddresses addresses_;
  // Views and pages go before their profile, or the browser can crash.
  std::unique_ptr<QWebEngineProfile> profile_;
  RendererWatchdog* watchdog_;
  QPointer<WebWindow> window_;
  // The shown one and closed ones still on their way out.
  QList<QPointer<WebWindow>> windows_;
};

}  // namespace tavrilo
