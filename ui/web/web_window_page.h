#pragma once

#include <QWebEnginePage>

namespace tavrilo {

// The browser's page: no page can open a further window, whether by script
// or by a link with a target.
class WebWindowPage : public QWebEnginePage {
  Q_OBJECT

 public:
  WebWindowPage(QWebEngineProfile* profile, QObject* parent);

 protected:
  QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace tavrilo
