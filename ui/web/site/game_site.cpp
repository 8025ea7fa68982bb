#include "game_site.h"

#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include "site_scheme_handler.h"
#include "site_settings.h"
#include "ui/common/players_language.h"

namespace tavrilo {

namespace {

QByteArray SchemeName() { return QUrl(QString::fromLatin1(kGameSiteGuideAddress)).scheme().toLatin1(); }

}  // namespace

QString GameSiteScheme() { return QString::fromLatin1(SchemeName()); }

void RegisterGameSiteScheme() {
  QWebEngineUrlScheme scheme(SchemeName());
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // A local scheme: pages from the web can neither load nor open it. Secure,
  // so that the site's pages count as a secure context as https pages do.
  scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::SecureScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallGameSite(QWebEngineProfile& profile) {
  const SiteWords words = SiteWords::ForGameCatalogue(GameCatalogueForDesktop());
  profile.installUrlSchemeHandler(SchemeName(), new SiteSchemeHandler(words, &profile));
}

}  // namespace tavrilo
