#include "ui/web/web_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QQuickWidget>
#include <QRect>
#include <QUrl>
#include <QWebEngineView>
#include <utility>

#include "ui/common/on_screen.h"
#include "ui/common/program_icon.h"
#include "ui/common/window_fonts.h"
#include "ui/web/clickable_label.h"
#include "ui/web/web_window_artwork.h"
#include "ui/web/web_window_page.h"

namespace tavrilo {

namespace {

constexpr char kCaption[] = "Morvantel Game";
// In pixels: the client area on the screen, the controls in the client area.
constexpr QRect kClientArea(335, 204, 722, 544);
constexpr QRect kWebBrowser1(48, 96, 625, 425);
constexpr QRect kLabel1(12, 476, 21, 21);
constexpr char kLabel1Caption[] = ">>";
// The standard light system colours: the artwork is light, so a dark
// desktop theme must not give the ">>" light text or the back colour a dark
// grey.
QPalette LightPalette() {
  const QColor buttonFace(0xF0, 0xF0, 0xF0);
  const QColor text(Qt::black);
  QPalette palette(buttonFace);
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, buttonFace);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, text);
  return palette;
}

}  // namespace

WebWindow::WebWindow(WebAddresses addresses, QWebEngineProfile* profile, QWidget* parent)
    : QWidget(parent, Qt::Window),
      addresses_(std::move(addresses)),
      webBrowser1_(new QWebEngineView(this)),
      page_(new WebWindowPage(profile, webBrowser1_)),
      label1_(new ClickableLabel(QString::fromLatin1(kLabel1Caption), this)) {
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
  webBrowser1_->setPage(page_);
  webBrowser1_->setGeometry(kWebBrowser1);

  QFont labelFont = font();
  labelFont.setBold(true);
  label1_->setFont(labelFont);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setGeometry(kLabel1);
  connect(label1_, &ClickableLabel::clicked, this, &WebWindow::ShowSiteRoot);
}

void WebWindow::ShowGuidePage() { Navigate(addresses_.guidePage); }

void WebWindow::ShowSiteRoot() { Navigate(addresses_.siteRoot); }

void WebWindow::Navigate(const QString& address) { webBrowser1_->load(QUrl(address)); }

void WebWindow::TakeOffScreen() {
  hide();
  page_->dialogs().EndAll();
}

void WebWindow::End() {
  TakeOffScreen();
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
