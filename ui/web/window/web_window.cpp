#include "web_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QQuickWidget>
#include <QRect>
#include <QUrl>
#include <QWebEngineView>
#include <utility>

#include "stopped_page_note.h"
#include "ui/common/click_filter.h"
#include "ui/common/light_palette.h"
#include "ui/common/on_screen.h"
#include "ui/common/program_icon.h"
#include "ui/common/window_fonts.h"
#include "ui/web/page_bounds/page_bounds.h"
#include "web_window_artwork.h"
#include "web_window_page.h"

namespace tavrilo {

namespace {

constexpr char kCaption[] = "Morvantel Game";
// In pixels: the client area on the screen, the controls in the client area.
constexpr QRect kClientArea(335, 204, 722, 544);
constexpr QRect kBrowserArea(48, 96, 625, 425);
constexpr QRect kSiteRootLinkArea(12, 476, 21, 21);
constexpr char kSiteRootLinkCaption[] = ">>";

}  // namespace

WebWindow::WebWindow(WebAddresses addresses, QWebEngineProfile* profile, QWidget* parent)
    : QWidget(parent, Qt::Window),
      addresses_(std::move(addresses)),
      browser_(new QWebEngineView(this)),
      page_(new WebWindowPage(profile, PageReach(addresses_.ownSchemes), browser_)),
      siteRootLink_(new QLabel(QString::fromLatin1(kSiteRootLinkCaption), this)),
      stoppedPageNote_(new StoppedPageNote(this)) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setPalette(LightPalette());
  setGeometry(PlaceOnScreen(kClientArea));

  // The browser draws through a texture, which makes Qt recreate a shown
  // window's native window: flicker, and a close box that briefly answers
  // for a window that is gone. With a texture child from the start, the
  // window is born the way the browser needs it.
  (new QQuickWidget(this))->hide();

  page_->dialogs().SetOwner(this);
  browser_->setObjectName(QString::fromLatin1(kBrowserName));
  browser_->setPage(page_);
  browser_->setGeometry(kBrowserArea);
  stoppedPageNote_->setObjectName(QString::fromLatin1(kStoppedPageNoteName));
  stoppedPageNote_->setGeometry(kBrowserArea);
  stoppedPageNote_->hide();
  // Whatever ended the renderer, the page is gone: never a blank panel, and
  // no reload that could end the same way again.
  connect(page_, &QWebEnginePage::renderProcessTerminated, this, &WebWindow::ShowStoppedPageNote);
  connect(page_, &WebWindowPage::navigationsOverrun, this, &WebWindow::StopPage);

  QFont labelFont = font();
  labelFont.setBold(true);
  siteRootLink_->setObjectName(QString::fromLatin1(kSiteRootLinkName));
  siteRootLink_->setFont(labelFont);
  siteRootLink_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  siteRootLink_->setGeometry(kSiteRootLinkArea);
  connect(ClickFilter::Install(siteRootLink_), &ClickFilter::clicked, this, &WebWindow::ShowSiteRoot);
}

void WebWindow::ShowGuidePage() { Navigate(addresses_.guidePage); }

void WebWindow::ShowSiteRoot() { Navigate(addresses_.siteRoot); }

void WebWindow::Navigate(const QString& address) {
  stoppedPageNote_->hide();
  browser_->show();
  page_->RestartNavigations();
  browser_->load(QUrl(address));
}

void WebWindow::StopPage() {
  EndRenderProcess(page_->renderProcessPid());
  ShowStoppedPageNote();
}

void WebWindow::ShowStoppedPageNote() {
  browser_->hide();
  stoppedPageNote_->show();
}

void WebWindow::TakeOffScreen() {
  hide();
  page_->dialogs().EndAll();
}

// The page's work stops with the window, not with the helper later.
void WebWindow::End() {
  TakeOffScreen();
  EndRenderProcess(page_->renderProcessPid());
  if (!page_->dialogs().waiting()) {
    deleteLater();
    return;
  }
  connect(&page_->dialogs(), &PageDialogs::allReturned, this, &QObject::deleteLater);
}

void WebWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

void WebWindow::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || (ratio > 1.0) != (picture_.devicePixelRatio() > 1.0))
    picture_ = WebWindowPicture(ratio);
  QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace tavrilo
