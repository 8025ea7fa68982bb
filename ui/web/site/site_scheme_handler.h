#pragma once

#include <QWebEngineUrlSchemeHandler>

#include "site_words.h"

namespace tavrilo {

// Answers the site's two addresses with their pages, written once in the
// words given; every other address of the scheme is not found. A request
// that a page of another scheme makes, or one that is no plain GET, is
// refused.
class SiteSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  SiteSchemeHandler(const SiteWords& words, QObject* parent);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  QByteArray guidePage_;
  QByteArray aboutPage_;
};

}  // namespace tavrilo
