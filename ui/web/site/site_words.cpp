#include "site_words.h"

#include <QFileInfo>
#include <QLocale>

#include "ui/common/players_language.h"

namespace tavrilo {

namespace {

constexpr char kWrittenIn[] = "en";

// "tavrilo_site_pt_BR.qm" holds "pt_BR".
QString LanguageOfCatalogue(const QString& file, const char* prefix) {
  return QFileInfo(file).completeBaseName().mid(qsizetype(qstrlen(prefix)));
}

}  // namespace

SiteWords::SiteWords() : language_(QString::fromLatin1(kWrittenIn)) {}

SiteWords SiteWords::ForGameCatalogue(const QString& gameCatalogue) {
  if (gameCatalogue.isEmpty()) return {};
  const QString gameLanguage = LanguageOfCatalogue(gameCatalogue, kGameCataloguePrefix);
  return FromCatalogue(CatalogueFor({gameLanguage}, QLatin1String(kSiteCataloguesFolder),
                                    QLatin1String(kSiteCataloguePrefix)));
}

SiteWords SiteWords::FromCatalogue(const QString& siteCatalogue) {
  SiteWords words;
  if (siteCatalogue.isEmpty()) return words;
  auto catalogue = std::make_shared<QTranslator>();
  if (!catalogue->load(siteCatalogue)) return words;
  words.catalogue_ = std::move(catalogue);
  words.language_ =
      LanguageOfCatalogue(siteCatalogue, kSiteCataloguePrefix).replace(QLatin1Char('_'), QLatin1Char('-'));
  return words;
}

QString SiteWords::direction() const {
  return QLocale(language_).textDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                               : QStringLiteral("ltr");
}

QString SiteWords::translate(const char* context, const char* sourceText) const {
  const QString translated = catalogue_ ? catalogue_->translate(context, sourceText) : QString();
  return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

}  // namespace tavrilo
