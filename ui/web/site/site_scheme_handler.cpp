#include "site_scheme_handler.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include "about_page.h"
#include "guide_page.h"
#include "site_settings.h"

namespace tavrilo {

namespace {

constexpr char kPageType[] = "text/html";

// A host's root is "/" to the browser and "" as the build writes it.
QUrl Normalised(QUrl address) {
  address = address.adjusted(QUrl::NormalizePathSegments);
  if (address.path().isEmpty()) address.setPath(QStringLiteral("/"));
  return address;
}

bool SameAddress(const QUrl& requested, const char* page) {
  return Normalised(requested) == Normalised(QUrl(QString::fromLatin1(page)));
}

// The browser's own navigations (the labels') come from no page; links
// between the site's pages come from the site.
bool FromTheSiteOrTheWindow(const QUrl& initiator) {
  return initiator.isEmpty() ||
         initiator.scheme() == QUrl(QString::fromLatin1(kGameSiteGuideAddress)).scheme();
}

}  // namespace

SiteSchemeHandler::SiteSchemeHandler(const SiteWords& words, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), words_(words) {}

const QByteArray& SiteSchemeHandler::Page(const char* address) {
  const bool guide = address == kGameSiteGuideAddress;
  QByteArray& page = guide ? guidePage_ : aboutPage_;
  if (page.isEmpty()) page = guide ? GuidePage(words_) : AboutPage(words_);
  return page;
}

void SiteSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  if (job->requestMethod() != "GET" || !FromTheSiteOrTheWindow(job->initiator())) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QUrl address = job->requestUrl();
  const char* page = SameAddress(address, kGameSiteGuideAddress)   ? kGameSiteGuideAddress
                     : SameAddress(address, kGameSiteAboutAddress) ? kGameSiteAboutAddress
                                                                   : nullptr;
  if (!page) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job owns the reply and deletes it with itself.
  auto* reply = new QBuffer(job);
  reply->setData(Page(page));
  reply->open(QIODevice::ReadOnly);
  job->reply(kPageType, reply);
}

}  // namespace tavrilo
