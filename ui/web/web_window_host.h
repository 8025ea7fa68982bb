#pragma once

// Keeps the web window for the helper process: one off-the-record browser
// profile for the process's lifetime, and Form2 created when the game asks
// for it and ended when the user closes it.

#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/web/web_addresses.h"

class QWebEngineProfile;

namespace tavrilo {

class WebWindow;

class WebWindowHost : public QObject {
  Q_OBJECT

 public:
  explicit WebWindowHost(WebAddresses addresses, QObject* parent = nullptr);
  ~WebWindowHost() override;

  // Creates the web window if it does not exist, shows it and navigates it to
  // the guide page.
  void OpenWebWindow();
  // Hides the window at once and ends it, so nothing stays on screen while
  // the browser shuts down.
  void EndWebWindow();

  WebWindow* Window() const;

 signals:
  void webWindowShownChanged(bool shown);

 private:
  WebWindow* CreateWebWindow();

  WebAddresses addresses_;
  // Views and pages go before their profile, or the browser can crash.
  std::unique_ptr<QWebEngineProfile> profile_;
  QPointer<WebWindow> window_;
};

}  // namespace tavrilo
