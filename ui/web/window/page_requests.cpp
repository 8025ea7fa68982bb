#include "page_requests.h"

#include <utility>

#include "ui/web/page_bounds/page_bounds.h"

namespace tavrilo {

PageRequests::PageRequests(PageReach reach, NavigationLimiter* navigations, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), reach_(std::move(reach)), navigations_(navigations) {}

void PageRequests::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (!MayGo(info)) {
    info.block(true);
    return;
  }
  navigations_->interceptRequest(info);
}

bool PageRequests::MayGo(const QWebEngineUrlRequestInfo& info) const {
  const QUrl address = info.requestUrl();
  switch (info.resourceType()) {
    // Who sent the main frame where is the page's to judge, which knows
    // whether it was the game.
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
      return reach_.GameMayShow(address);
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
      return reach_.FrameMayShow(address, info.initiator());
    default:
      return reach_.PageMayLoad(address, info.initiator());
  }
}

}  // namespace tavrilo
