#include "web_window_host.h"

#include <QApplication>
#include <QWebEngineProfile>
#include <utility>

#include "ui/web/page_bounds/page_bounds.h"
#include "ui/web/site/game_site.h"
#include "ui/web/window/window.h"

namespace tavrilo {

WebWindowHost::WebWindowHost(WebAddresses addresses, QObject* parent)
    : QObject(parent),
      addresses_(std::move(addresses)),
      profile_(std::make_unique<QWebEngineProfile>()),
      watchdog_(new RendererWatchdog(renderer_limits::kStandard, this)) {
  // No storage name makes the profile off the record; these say so again.
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  InstallGameSite(*profile_);
  // The game's own site is the web window's: the game and its pages reach it.
  addresses_.ownSchemes << GameSiteScheme();
}

WebWindowHost::~WebWindowHost() {
  const bool wasShown = !window_.isNull();
  for (const QPointer<WebWindow>& window : std::as_const(windows_)) {
    if (!window) continue;
    window->TakeOffScreen();
    delete window.data();
  }
  if (wasShown) emit webWindowShownChanged(false);
}

void WebWindowHost::OpenWebWindow() {
  WebWindow* window = window_ ? window_.data() : CreateWebWindow();
  window->show();
  window->raise();
  window->ShowGuidePage();
  emit webWindowShownChanged(true);
}

void WebWindowHost::LeaveScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  for (const QPointer<WebWindow>& window : std::as_const(windows_))
    if (window) window->TakeOffScreen();
}

WebWindow* WebWindowHost::CreateWebWindow() {
  windows_.removeAll(nullptr);
  WebWindow* window = new WebWindow(addresses_, profile_.get());
  window_ = window;
  windows_.append(window);
  connect(window, &WebWindow::closed, this, [this, window] { RetireWebWindow(window); });
  return window;
}

void WebWindowHost::RetireWebWindow(WebWindow* window) {
  if (window_ != window) return;
  window_ = nullptr;
  window->End();
  emit webWindowShownChanged(false);
}

}  // namespace tavrilo
