// The game's own site in the web window of a default build: "WEB" shows the
// guide and ">>" the About page, in the language the game speaks, with no
// network; the guide says what the game does; pages from the web cannot
// reach the site, and the site's pages reach nothing outside it. Run once a
// language, named by the first argument ("en", or a code of po/LINGUAS); the
// test's table gives the desktop it plays on.

#include "ui/web/site/game_site.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tests/support/deadline.h"
#include "tests/support/page_server.h"
#include "tests/support/web_window_probe.h"
#include "tests/support/x_server.h"
#include "ui/web/helper/browser_environment.h"
#include "ui/web/helper/web_window_host.h"

namespace tavrilo {

namespace {

const int kPageTimeoutMs = int(testing::Scaled(std::chrono::seconds(20)).count());
const int kSettleMs = int(testing::Scaled(std::chrono::seconds(1)).count());

// The desktop each case plays on, the language and direction the site's
// pages declare there, and what the pages are called in it.
struct SiteLanguage {
  const char* locale;     // the desktop's LANG
  const char* lang;       // each page's lang
  const char* direction;  // each page's dir
  const char* guide;
  const char* about;
};
const std::map<std::string, SiteLanguage> kSiteLanguages = {
    {"en", {"C.UTF-8", "en", "ltr", "How to play Tavrilo", "About Tavrilo"}},
    {"de", {"de_DE.UTF-8", "de", "ltr", "So spielt man Tavrilo", "Über Tavrilo"}},
    {"fr", {"fr_FR.UTF-8", "fr", "ltr", "Comment jouer à Tavrilo", "À propos de Tavrilo"}},
    {"es", {"es_ES.UTF-8", "es", "ltr", "Cómo jugar a Tavrilo", "Acerca de Tavrilo"}},
    {"pt_BR", {"pt_BR.UTF-8", "pt-BR", "ltr", "Como jogar Tavrilo", "Sobre o Tavrilo"}},
    {"it", {"it_IT.UTF-8", "it", "ltr", "Come si gioca a Tavrilo", "Informazioni su Tavrilo"}},
    {"nl", {"nl_NL.UTF-8", "nl", "ltr", "Zo speelt u Tavrilo", "Over Tavrilo"}},
    {"pl", {"pl_PL.UTF-8", "pl", "ltr", "Jak grać w Tavrilo", "O grze Tavrilo"}},
    {"ru", {"ru_RU.UTF-8", "ru", "ltr", "Как играть в Tavrilo", "О Tavrilo"}},
    {"uk", {"uk_UA.UTF-8", "uk", "ltr", "Як грати в Tavrilo", "Про Tavrilo"}},
    {"cs", {"cs_CZ.UTF-8", "cs", "ltr", "Jak hrát Tavrilo", "O hře Tavrilo"}},
    {"sv", {"sv_SE.UTF-8", "sv", "ltr", "Så spelar du Tavrilo", "Om Tavrilo"}},
    {"da", {"da_DK.UTF-8", "da", "ltr", "Sådan spiller du Tavrilo", "Om Tavrilo"}},
    {"fi", {"fi_FI.UTF-8", "fi", "ltr", "Näin pelaat Tavriloa", "Tietoja Tavrilosta"}},
    {"hu", {"hu_HU.UTF-8", "hu", "ltr", "A Tavrilo játékszabályai", "A Tavrilo névjegye"}},
    {"tr", {"tr_TR.UTF-8", "tr", "ltr", "Tavrilo Nasıl Oynanır", "Tavrilo Hakkında"}},
    {"el", {"el_GR.UTF-8", "el", "ltr", "Πώς παίζεται το Tavrilo", "Σχετικά με το Tavrilo"}},
    {"ja", {"ja_JP.UTF-8", "ja", "ltr", "Tavrilo の遊び方", "Tavrilo について"}},
    {"zh_CN", {"zh_CN.UTF-8", "zh-CN", "ltr", "如何玩 Tavrilo", "关于 Tavrilo"}},
    {"zh_TW", {"zh_TW.UTF-8", "zh-TW", "ltr", "如何玩 Tavrilo", "關於 Tavrilo"}},
    {"ko", {"ko_KR.UTF-8", "ko", "ltr", "Tavrilo 플레이 방법", "Tavrilo 정보"}},
    {"ar", {"ar_EG.UTF-8", "ar", "rtl", "كيف تلعب Tavrilo", "عن Tavrilo"}},
};
const SiteLanguage* language = nullptr;

bool InEnglish() { return qstrcmp(language->lang, "en") == 0; }
QString GuideTitle() { return QString::fromUtf8(language->guide); }
QString AboutTitle() { return QString::fromUtf8(language->about); }

// The game's rules, stated here once more: each caption the board shows and
// what it does to the score. A guide that says otherwise, or a game whose
// table changed without its guide, fails.
struct CellRule {
  const char* caption;
  const char* effect;  // as the English guide says it
  int points;          // the number every language's guide gives
};
const CellRule kCellRules[] = {
    {"+1", "Adds 1 to the score.", 1},
    {"+5", "Adds 5 to the score.", 5},
    {"+10", "Adds 10 to the score.", 10},
    {"+15", "Adds 15 to the score.", 15},
    {"+25", "Adds 25 to the score.", 25},
    {"-1", "Takes 1 off the score.", 1},
    {"-5", "Takes 5 off the score.", 5},
    {"-10", "Takes 10 off the score.", 10},
    {"-15", "Takes 15 off the score.", 15},
    {"-25", "Takes 25 off the score.", 25},
    {"T", "Adds 500 to the score.", 500},
    {"P", "Adds 100 to the score.", 100},
    {"B", "Takes 200 off the score.", 200},
    {"Z", "Sets the score to 0.", 0},
    {"End", "Ends the game at once and closes its windows.", -1},
};

// The rest of the rules, section by section: what the English guide says,
// and the figures and the game's own words every language's guide says.
struct SectionRule {
  const char* section;
  QStringList english;
  QStringList everywhere;
};
const SectionRule kSectionRules[] = {
    {"board", {"8 columns and 5 rows", "starts at 1000"}, {"8", "5", "1000", "Z", "End"}},
    {"first-click", {"Nothing moves until you click a cell of the bottom row", "the clock starts"}, {}},
    {"keys",
     {"The Left and Right arrow keys move the cursor one column",
      "Right from the last column brings the cursor to the first", "Left from the first column to the last"},
     {}},
    {"scroll",
     {"Every 8 ticks", "the level numbers", "every 500 milliseconds, a scroll every 4 seconds"},
     {"8", "500", "4"}},
    {"frame", {"brings the next row down at once", "The clock and the tick bar go on as they were"}, {}},
    {"higher-scores",
     {"Above 2500 points the pace swings", "a tick every 50 milliseconds", "one every 550 milliseconds",
      "while the score is above 4000", "shows \u201cOK\u201d"},
     {"2500", "50", "550", "4000", "B", "-25", "OK"}},
    {"quitting", {"close the game's window", "\u201cEnd\u201d cell also ends the game"}, {"End"}},
    {"screen-reader", {"screen reader such as Orca", "the score"}, {"Orca"}},
    {"web-window", {"\u201cWEB\u201d", "\u201c>>\u201d"}, {"WEB", ">>"}},
};

}  // namespace

class GameSiteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    host_ = std::make_unique<WebWindowHost>(
        WebAddresses{QString::fromLatin1(kGameSiteGuideAddress), QString::fromLatin1(kGameSiteAboutAddress)});
  }
  void cleanup() { host_.reset(); }

  void webShowsTheGuideAndSiteRootTheAboutPageInThePlayersLanguage() {
    OpenWithWeb();
    ExpectPage(QUrl(QString::fromLatin1(kGameSiteGuideAddress)), GuideTitle());
    QCOMPARE(Evaluate("document.querySelectorAll('main section').length").toInt(), 10);

    ClickSiteRoot();
    ExpectPage(QUrl(QStringLiteral("tavrilo://about/")), AboutTitle());
    QVERIFY(Text().contains(QString::fromLatin1(kGameVersion)));
    QVERIFY(Text().contains(QString::fromLatin1(kGameLicence)));
    QCOMPARE(Evaluate("document.querySelector('#faults a').href").toString(),
             QString::fromLatin1(kBugTrackerAddress));

    ClickSiteRoot();
    ExpectPage(QUrl(QStringLiteral("tavrilo://about/")), AboutTitle());
    OpenWithWeb();
    ExpectPage(QUrl(QString::fromLatin1(kGameSiteGuideAddress)), GuideTitle());
  }

  void theGuideSaysWhatTheGameDoes() {
    OpenWithWeb();
    QVERIFY(WaitForTitle(GuideTitle()));
    const QStringList rows =
        Evaluate(
            "Array.from(document.querySelectorAll('table.cells tbody tr'))"
            ".map(row => row.cells[0].innerText.trim() + '|' + row.cells[1].innerText.trim())")
            .toStringList();
    QCOMPARE(rows.size(), qsizetype(std::size(kCellRules)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const CellRule& rule = kCellRules[i];
      const QString caption = rows[i].section(QLatin1Char('|'), 0, 0);
      const QString effect = rows[i].section(QLatin1Char('|'), 1);
      QCOMPARE(caption, QString::fromLatin1(rule.caption));
      if (InEnglish()) QCOMPARE(effect, QString::fromLatin1(rule.effect));
      const QStringList numbers =
          effect.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
      if (rule.points >= 0)
        QVERIFY2(numbers == QStringList{QString::number(rule.points)}, qPrintable(rows[i]));
      else
        QVERIFY2(numbers.isEmpty(), qPrintable(rows[i]));
    }
    for (const SectionRule& rule : kSectionRules) {
      const QString text =
          Evaluate(QStringLiteral("document.getElementById('%1').innerText").arg(QLatin1String(rule.section)))
              .toString();
      QVERIFY2(!text.isEmpty(), rule.section);
      const QStringList words = InEnglish() ? rule.english + rule.everywhere : rule.everywhere;
      for (const QString& said : words)
        QVERIFY2(text.contains(said),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(rule.section), said)));
    }
  }

  // One h1, a heading for each section, every picture named, and the page in
  // its language; at twice the size nothing runs off to the side.
  void thePagesReadAsDocuments() {
    OpenWithWeb();
    QVERIFY(WaitForTitle(GuideTitle()));
    for (int page = 0; page < 2; ++page) {
      QCOMPARE(Evaluate("document.querySelectorAll('h1').length").toInt(), 1);
      QCOMPARE(Evaluate("document.querySelector('h1').innerText").toString(), Browser()->title());
      QCOMPARE(
          Evaluate("Array.from(document.querySelectorAll('section'))"
                   ".every(s => s.firstElementChild.tagName == 'H2' && s.firstElementChild.innerText.trim())")
              .toBool(),
          true);
      QCOMPARE(Evaluate("Array.from(document.images).every(i => i.alt.trim() != '')").toBool(), true);
      QCOMPARE(Evaluate("document.images.length").toInt(), 1);
      QCOMPARE(Evaluate("document.documentElement.dir").toString(), QLatin1String(language->direction));
      Browser()->setZoomFactor(2.0);
      QTRY_VERIFY_WITH_TIMEOUT(Evaluate("window.devicePixelRatio").toDouble() >= 2.0, kPageTimeoutMs);
      QVERIFY2(Evaluate("document.documentElement.scrollWidth <= window.innerWidth").toBool(),
               "the page runs wider than the browser at 200 %");
      Browser()->setZoomFactor(1.0);
      ClickSiteRoot();
      QVERIFY(WaitForTitle(AboutTitle()));
    }
  }

  // The links between the two pages lead there; the site has no other page.
  void theSitesPagesLinkToEachOther() {
    OpenWithWeb();
    QVERIFY(WaitForTitle(GuideTitle()));
    Evaluate("document.querySelector('nav a[href=\"tavrilo://about\"]').click(); true");
    QVERIFY(WaitForTitle(AboutTitle()));
    Evaluate("document.querySelector('nav a[href=\"tavrilo://help/guide/\"]').click(); true");
    QVERIFY(WaitForTitle(GuideTitle()));

    QSignalSpy loaded(Browser(), &QWebEngineView::loadFinished);
    Browser()->load(QUrl(QStringLiteral("tavrilo://help/elsewhere")));
    QVERIFY(loaded.wait(kPageTimeoutMs));
    QCOMPARE(loaded.first().first().toBool(), false);
  }

  // A page from the web can neither load the site's pages nor go to them,
  // and the site's pages send nothing anywhere.
  void theSiteAndTheWebStayApart() {
    testing::PageServer server;
    server.SetPage("/reaching",
                   "<!doctype html><title>reaching</title><body>"
                   "<img src='tavrilo://help/guide/' onerror=\"document.body.dataset.image='refused'\" "
                   "onload=\"document.body.dataset.image='reached'\">"
                   "<script>fetch('tavrilo://about').then(() => document.body.dataset.fetch = 'reached',"
                   " () => document.body.dataset.fetch = 'refused');</script>");
    OpenWithWeb();
    QVERIFY(WaitForTitle(GuideTitle()));
    Browser()->load(QUrl(QString::fromStdString(server.Address("/reaching"))));
    QVERIFY(WaitForTitle(QStringLiteral("reaching")));
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate("document.body.dataset.image || ''").toString(),
                              QStringLiteral("refused"), kPageTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate("document.body.dataset.fetch || ''").toString(),
                              QStringLiteral("refused"), kPageTimeoutMs);
    Evaluate("location.href = 'tavrilo://help/guide/'; true");
    QTest::qWait(kSettleMs);
    QCOMPARE(Browser()->url(), QUrl(QString::fromStdString(server.Address("/reaching"))));
    QCOMPARE(Browser()->title(), QStringLiteral("reaching"));

    OpenWithWeb();
    QVERIFY(WaitForTitle(GuideTitle()));
    // The page's own policy refuses each, before the browser's other rules would.
    const QString out = QString::fromStdString(server.Address("/out"));
    Evaluate(
        QStringLiteral(
            "window.refused = [];"
            "document.addEventListener('securitypolicyviolation', e => refused.push(e.violatedDirective));"
            "fetch('%1').catch(() => {}); new Image().src = '%1/picture';"
            "document.body.insertAdjacentHTML('beforeend', '<iframe src=\"%1/frame\"></iframe>'); true")
            .arg(out));
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate("refused.sort().join(' ')").toString(),
                              QStringLiteral("connect-src frame-src img-src"), kPageTimeoutMs);
    QTest::qWait(kSettleMs);
    for (const std::string& path : server.RequestLog()) QVERIFY2(path.rfind("/out", 0) != 0, path.c_str());
    QCOMPARE(server.Requests("/reaching"), 1);
  }

 private:
  QWebEngineView* Browser() { return BrowserOf(*ShownWebWindow()); }

  void OpenWithWeb() {
    host_->OpenWebWindow();
    QVERIFY(ShownWebWindow() && QTest::qWaitForWindowExposed(ShownWebWindow()));
  }

  void ClickSiteRoot() { QTest::mouseClick(SiteRootLinkOf(*ShownWebWindow()), Qt::LeftButton); }

  bool WaitForTitle(const QString& title) {
    return QTest::qWaitFor([&] { return Browser()->title() == title && !Loading(); }, kPageTimeoutMs);
  }

  bool Loading() { return Evaluate("document.readyState").toString() != QLatin1String("complete"); }

  void ExpectPage(const QUrl& address, const QString& title) {
    QVERIFY2(WaitForTitle(title), qPrintable(Browser()->title()));
    QCOMPARE(Browser()->url(), address);
    QCOMPARE(Evaluate("document.documentElement.lang").toString(), QLatin1String(language->lang));
    QCOMPARE(Evaluate("document.querySelector('h1').innerText").toString(), title);
  }

  QVariant Evaluate(const QString& script) {
    QVariant result;
    bool done = false;
    Browser()->page()->runJavaScript(script, [&](const QVariant& value) {
      result = value;
      done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kPageTimeoutMs)) return {};
    return result;
  }
  QVariant Evaluate(const char* script) { return Evaluate(QString::fromUtf8(script)); }
  QString Text() { return Evaluate("document.body.innerText").toString(); }

  std::unique_ptr<WebWindowHost> host_;
};

}  // namespace tavrilo

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: game_site_tests LANGUAGE [QTest options]\n");
    return 2;
  }
  const auto known = tavrilo::kSiteLanguages.find(argv[1]);
  if (known == tavrilo::kSiteLanguages.end()) {
    std::fprintf(stderr, "game_site_tests: no desktop for the language %s in the test's table\n", argv[1]);
    return 2;
  }
  tavrilo::language = &known->second;
  // The desktop's language, before Qt reads it.
  for (const char* setting : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(setting);
  qputenv("LANG", tavrilo::language->locale);
  const tavrilo::testing::XServer server;
  if (!tavrilo::testing::ShowThisProcessOn(server)) return 1;
  tavrilo::PrepareBrowserEnvironment();
  tavrilo::RegisterGameSiteScheme();
  QApplication app(argc, argv);
  argv[1] = argv[0];
  tavrilo::GameSiteTest test;
  return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "game_site_test.moc"
