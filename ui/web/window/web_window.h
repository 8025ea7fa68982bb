#pragma once

// The web window: a picture, the embedded browser on the picture's main
// panel and the ">>" label, the link to the site's root, on its left border.

#include <QPixmap>
#include <QWidget>

#include "web_addresses.h"

class QWebEngineProfile;
class QLabel;
class QWebEngineView;

namespace tavrilo {

class StoppedPageNote;
class WebWindowPage;

class WebWindow : public QWidget {
  Q_OBJECT

 public:
  // The object names of the browser and of the ">>" label.
  static constexpr char kBrowserName[] = "browser";
  static constexpr char kSiteRootLinkName[] = "siteRootLink";
  // Of the note shown in the browser's place once its page was stopped,
  // until the next navigation.
  static constexpr char kStoppedPageNoteName[] = "stoppedPageNote";

  // Created hidden, with a blank browser. The profile must outlive the window.
  WebWindow(WebAddresses addresses, QWebEngineProfile* profile, QWidget* parent = nullptr);

  void ShowGuidePage();
  // The ">>" label's Click.
  void ShowSiteRoot();

  // Hides the window and ends its page's dialogs, which refuse the page any
  // more from now on.
  void TakeOffScreen();
  // Takes it off the screen and deletes it as soon as no page dialog's call
  // waits: deleting it under one would pull the page from under the browser.
  void End();

  // Ends the page's renderer, and with it everything the page does, and
  // shows the note in its place. Nothing loads until the next navigation.
  void StopPage();

 signals:
  // The user closed it with its close box.
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Navigate(const QString& address);
  void ShowStoppedPageNote();

  WebAddresses addresses_;
  QWebEngineView* browser_;
  WebWindowPage* page_;
  QLabel* siteRootLink_;
  StoppedPageNote* stoppedPageNote_;
  QPixmap picture_;
};

}  // namespace tavrilo
