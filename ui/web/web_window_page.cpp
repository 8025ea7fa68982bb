#include "ui/web/web_window_page.h"

#include <QWebEngineSettings>

namespace tavrilo {

WebWindowPage::WebWindowPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
  settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
}

QWebEnginePage* WebWindowPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace tavrilo
