#pragma once

#include <QWebEngineUrlSchemeHandler>

#include "site_words.h"

namespace tavrilo {

// Answers the site's two addresses with their pages, each written in the
// words given when it is first asked for; every other address of the scheme is not found. A request
// that a page of another scheme makes, or one that is no plain GET, is
// refused.
class SiteSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  SiteSchemeHandler(const SiteWords& words, QObject* parent);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  const QByteArray& Page(const char* address);

  SiteWords words_;
  QByteArray guidePage_;
  QByteArray aboutPage_;
};

}  // namespace tavrilo
