#include "page_reach.h"

#include <utility>

namespace tavrilo {

namespace {

bool IsWebPage(const QUrl& address) {
  const QString scheme = address.scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// about:blank, and about:srcdoc, which is what a frame of the page's own
// words shows.
bool IsBlank(const QUrl& address) {
  return address.scheme() == QLatin1String("about") &&
         (address.path() == QLatin1String("blank") || address.path() == QLatin1String("srcdoc"));
}

// What a web page may load besides web pages: its own data, and sockets
// to its server.
bool IsWebPagesOwn(const QUrl& address) {
  const QString scheme = address.scheme();
  return scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
         scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
}

}  // namespace

PageReach::PageReach(QStringList ownSchemes) : ownSchemes_(std::move(ownSchemes)) {}

bool PageReach::GameMayShow(const QUrl& address) const {
  return IsWebPage(address) || IsBlank(address) || IsOwn(address);
}

bool PageReach::FrameMayShow(const QUrl& address, const QUrl& asker) const {
  if (IsWebPage(address) || IsBlank(address)) return true;
  return IsOwn(address) && IsOwn(asker);
}

bool PageReach::PageMayLoad(const QUrl& address, const QUrl& asker) const {
  if (IsWebPage(address) || IsWebPagesOwn(address)) return true;
  return IsOwn(address) && IsOwn(asker);
}

bool PageReach::IsOwn(const QUrl& address) const {
  return !address.scheme().isEmpty() && ownSchemes_.contains(address.scheme());
}

}  // namespace tavrilo
