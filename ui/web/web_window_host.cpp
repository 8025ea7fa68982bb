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
  WebWindow* window = window_ ? window_.data() : CreateWebWindow();
  window->show();
  window->raise();
  window->ShowGuidePage();
  emit webWindowShownChanged(true);
}

WebWindow* WebWindowHost::Window() const { return window_.data(); }

void WebWindowHost::EndWebWindow() {
  if (!window_) return;
  window_->hide();
  delete window_.data();
}

WebWindow* WebWindowHost::CreateWebWindow() {
  window_ = new WebWindow(addresses_, profile_.get());
  window_->setAttribute(Qt::WA_DeleteOnClose);
  connect(window_, &QObject::destroyed, this, [this] { emit webWindowShownChanged(false); });
  return window_;
}

}  // namespace tavrilo
