// The game's own pages under a scheme of their own, in the web window hosted
// in the test's own process: the game and those pages reach them, and no
// page from the web does, by navigation or by what it loads.

#include <QBuffer>
#include <QMap>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "hosted_browser_test.h"
#include "ui/web/window/web_window.h"

namespace tavrilo {

namespace {

// A scheme of the game's own pages, as the helper would name it.
constexpr char kOwnScheme[] = "tavrilotest-own";

}  // namespace

// The pages, served from memory, every path asked for noted.
class OwnPages : public QWebEngineUrlSchemeHandler {
 public:
  void SetPage(const QString& path, const QByteArray& html) { pages_[path] = html; }
  QStringList asked;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    asked << job->requestUrl().path();
    auto* body = new QBuffer(job);
    body->setData(pages_.value(job->requestUrl().path(), "<!doctype html><p>own</p>"));
    job->reply("text/html", body);
  }

 private:
  QMap<QString, QByteArray> pages_;
};

class OwnPagesTest : public QObject, HostedPages {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

  // The guide page goes to another of the game's pages, which loads a
  // picture of the game's and links out to the web; then a page from the
  // web tries both ways in, and stays where it is.
  void ownPagesAreTheGamesAndTheirsOnly() {
    const QString own = QString::fromLatin1(kOwnScheme);
    const QByteArray ownBytes = own.toUtf8();
    OwnPages pages;
    pages.SetPage(QStringLiteral("/guide/"),
                  "<!doctype html><script>location = '" + ownBytes + "://help/about'</script>");
    pages.SetPage(QStringLiteral("/about"), "<!doctype html><img src='" + ownBytes +
                                                "://help/logo'><script>setTimeout(() => location = '" +
                                                QByteArray::fromStdString(server_->Address("/out")) +
                                                "', 300)</script>");
    server_->SetPage("/", "<!doctype html><img src='" + std::string(kOwnScheme) +
                              "://help/stolen-image'><script>"
                              "setTimeout(() => location = '" +
                              std::string(kOwnScheme) +
                              "://help/stolen-page', 100);"
                              "setTimeout(() => fetch('/stayed'), 1500)</script>");
    const QStringList ownPagesShown = {QStringLiteral("/guide/"), QStringLiteral("/about"),
                                       QStringLiteral("/logo")};
    QWebEngineProfile profile;
    profile.installUrlSchemeHandler(kOwnScheme, &pages);
    WebWindow window(WebAddresses{own + QStringLiteral("://help/guide/"), addresses_.siteRoot, {own}},
                     &profile);
    window.show();
    window.ShowGuidePage();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/out"), 1, kPageTimeoutMs);
    QCOMPARE(pages.asked, ownPagesShown);

    window.ShowSiteRoot();
    QTRY_COMPARE_WITH_TIMEOUT(server_->Requests("/stayed"), 1, kPageTimeoutMs);
    QCOMPARE(pages.asked, ownPagesShown);
  }
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  // Schemes are known to the browser only when named before it starts.
  QWebEngineUrlScheme ownScheme(tavrilo::kOwnScheme);
  ownScheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(ownScheme);
  return tavrilo::RunHostedBrowserTest<tavrilo::OwnPagesTest>(argc, argv);
}

#include "own_pages_test.moc"
