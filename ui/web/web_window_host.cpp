#include "ui/web/web_window_host.h"

#include <QWebEngineProfile>
#include <utility>

#include "ui/web/web_window.h"

namespace tavrilo {

WebWindowHost::WebWindowHost(WebAddresses addresses, QObject* parent)
    : QObject(parent), addresses_(std::move(addresses)), profile_(std::make_unique<QWebEngineProfile>()) {
  // No storage name makes the profile off the record; these say so again.
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
}

WebWindowHost::~WebWindowHost() { EndWebWindow(); }

void WebWindowHost::OpenWebWindow() {
  if (window_ && window_->isHidden()) DiscardClosedWindow();
  WebWindow* window = window_ ? window_ : CreateWebWindow();
  window->show();
  window->raise();
  window->ShowGuidePage();
  emit webWindowShownChanged(true);
}

WebWindow* WebWindowHost::Window() const { return window_; }

void WebWindowHost::EndWebWindow() {
  if (!window_) return;
  window_->hide();
  delete window_;
}

// Closing hides the window and deletes it a little later. Shown again in
// between, it would still be deleted, and with it the page the player just
// asked for; so it goes at once, unannounced, since a new one takes its place.
void WebWindowHost::DiscardClosedWindow() {
  WebWindow* closed = window_;
  window_ = nullptr;
  delete closed;
}

WebWindow* WebWindowHost::CreateWebWindow() {
  auto* window = new WebWindow(addresses_, profile_.get());
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &QObject::destroyed, this, [this, window] {
    if (window_ != window) return;  // replaced: the game knows of its successor
    window_ = nullptr;
    emit webWindowShownChanged(false);
  });
  window_ = window;
  return window_;
}

}  // namespace tavrilo
