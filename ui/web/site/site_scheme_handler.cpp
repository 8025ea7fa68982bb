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
    : QWebEngineUrlSchemeHandler(parent), guidePage_(GuidePage(words)), aboutPage_(AboutPage(words)) {}

void SiteSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  if (job->requestMethod() != "GET" || !FromTheSiteOrTheWindow(job->initiator())) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QUrl address = job->requestUrl();
  const QByteArray* page = SameAddress(address, kGameSiteGuideAddress)   ? &guidePage_
                           : SameAddress(address, kGameSiteAboutAddress) ? &aboutPage_
                                                                         : nullptr;
  if (!page) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job owns the reply and deletes it with itself.
  auto* reply = new QBuffer(job);
  reply->setData(*page);
  reply->open(QIODevice::ReadOnly);
  job->reply(kPageType, reply);
}

}  // namespace tavrilo
