#pragma once

// Keeps the web window for the helper process: one off-the-record browser
// profile for the process's lifetime, and Form2 created when the game asks
// for it and ended when the user closes it.

#include <QObject>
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
  // the guide page. A window the user has just closed, still on its way out,
  // is replaced by a new one.
  void OpenWebWindow();
  // Hides the window at once and ends it, so nothing stays on screen while
  // the browser shuts down.
  void EndWebWindow();

  WebWindow* Window() const;

 signals:
  void webWindowShownChanged(bool shown);

 private:
  WebWindow* CreateWebWindow();
  void DiscardClosedWindow();

  WebAddresses addresses_;
  // Views and pages go before their profile, or the browser can crash.
  std::unique_ptr<QWebEngineProfile> profile_;
  // The window the game knows of; null once it is destroyed or replaced.
  WebWindow* window_ = nullptr;
};

}  // namespace tavrilo
