#include "web_window_page.h"

#include <QWebEngineSettings>
#include <utility>

#include "page_requests.h"
#include "ui/web/page_bounds/page_bounds.h"

namespace tavrilo {

namespace {

// The dialog's title names who is asking: the page's site.
QString Asker(const QUrl& origin) {
  const QString host = origin.host();
  return host.isEmpty() ? origin.toDisplayString() : host;
}

PageDialogs::Choice ChoiceFor(QWebEnginePage::FileSelectionMode mode) {
  switch (mode) {
    case QWebEnginePage::FileSelectOpenMultiple:
      return PageDialogs::Choice::Files;
    case QWebEnginePage::FileSelectUploadFolder:
      return PageDialogs::Choice::Folder;
    case QWebEnginePage::FileSelectSave:
      return PageDialogs::Choice::NewFile;
    case QWebEnginePage::FileSelectOpen:
      break;
  }
  return PageDialogs::Choice::OneFile;
}

}  // namespace

// The limiter is the page's child, so it outlives the page's own teardown.
WebWindowPage::WebWindowPage(QWebEngineProfile* profile, PageReach reach, QObject* parent)
    : QWebEnginePage(profile, parent), reach_(std::move(reach)), navigations_(new NavigationLimiter(this)) {
  settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  // A link to what no page shows is no call for a program of the desktop's.
  settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  setUrlRequestInterceptor(new PageRequests(reach_, navigations_, this));
  connect(navigations_, &NavigationLimiter::overrun, this, &WebWindowPage::navigationsOverrun);
  connect(this, &QWebEnginePage::renderProcessPidChanged, this, [](qint64 pid) { BoundDataOf(pid_t(pid)); });
}

void WebWindowPage::RestartNavigations() { navigations_->Restart(); }

// A refused navigation leaves the page as it is.
bool WebWindowPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  bool accepted = false;
  if (isMainFrame && type == NavigationTypeTyped)
    accepted = reach_.GameMayShow(url);
  else
    accepted = reach_.FrameMayShow(
        url, isMainFrame && type == NavigationTypeRedirect ? mainFrameGoingTo_ : this->url());
  if (accepted && isMainFrame) mainFrameGoingTo_ = url;
  return accepted;
}

QWebEnginePage* WebWindowPage::createWindow(WebWindowType) { return nullptr; }

void WebWindowPage::javaScriptAlert(const QUrl& securityOrigin, const QString& message) {
  dialogs_.Alert(Asker(securityOrigin), message);
}

bool WebWindowPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message) {
  return dialogs_.Confirm(Asker(securityOrigin), message);
}

bool WebWindowPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                                     const QString& defaultValue, QString* result) {
  const auto answer = dialogs_.Prompt(Asker(securityOrigin), message, defaultValue);
  if (answer && result) *result = *answer;
  return answer.has_value();
}

QStringList WebWindowPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                       const QStringList&) {
  return dialogs_.ChooseFiles(Asker(url()), ChoiceFor(mode), oldFiles);
}

// A page's console is for its own developers; on the game's standard error
// it would only be noise that the page controls.
void WebWindowPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                             const QString&) {}

}  // namespace tavrilo
