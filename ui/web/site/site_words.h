#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace tavrilo {

// Where the site's catalogues are compiled in, one a language:
// tavrilo_site_de.qm, tavrilo_site_fr.qm, ...
inline constexpr char kSiteCataloguesFolder[] = ":/site_i18n";
inline constexpr char kSiteCataloguePrefix[] = "tavrilo_site_";

// The words of the game's site in one language: the one the game speaks
// where the site has a catalogue for it, English otherwise.
class SiteWords {
 public:
  // English, the language the site is written in.
  SiteWords();
  // The words of the site's catalogue for the language of the game's catalogue
  // given (":/i18n/tavrilo_de.qm"), or English for "" or a language the site
  // has no catalogue for.
  static SiteWords ForGameCatalogue(const QString& gameCatalogue);
  // The words of the site's catalogue given, or English for "".
  static SiteWords FromCatalogue(const QString& siteCatalogue);

  // The language as an HTML lang attribute wants it: "en", "de", "pt-BR".
  const QString& language() const { return language_; }
  // "rtl" for a language written from right to left, "ltr" otherwise.
  QString direction() const;

  // The words, of the context given, in this language; as they stand where
  // the catalogue has none. Named as lupdate finds the site's words.
  QString translate(const char* context, const char* sourceText) const;

 private:
  std::shared_ptr<QTranslator> catalogue_;
  QString language_;
};

}  // namespace tavrilo
