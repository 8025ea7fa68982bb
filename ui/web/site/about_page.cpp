#include "about_page.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "site_page.h"
#include "site_settings.h"
#include "site_words.h"

namespace tavrilo {

namespace {

// The licence's own text, compiled in where the build has it: in the
// language it is written in, as it binds.
constexpr char kLicenceText[] = ":/site/licence.txt";

QString Setting(const char* value) { return QString::fromUtf8(value); }

QString VersionSection(const SiteWords& words) {
  return Section(QStringLiteral("version"), words.translate("AboutPage", "Version"),
                 //: %1 is the game's version, such as 1.00.
                 Paragraph(words.translate("AboutPage", "This is Tavrilo %1.").arg(Setting(kGameVersion))));
}

// The text is kept as Debian's copyright file wants it: a line of "." between
// paragraphs. Its lines are joined here, so that they wrap to the window.
QString LicenceText() {
  QFile file(QString::fromLatin1(kLicenceText));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString paragraphs;
  const QStringList blocks = QString::fromUtf8(file.readAll())
                                 .split(QRegularExpression(QStringLiteral("\\n\\.\\n")), Qt::SkipEmptyParts);
  for (const QString& block : blocks) paragraphs += Paragraph(block.simplified());
  return QStringLiteral("<div class=\"licence\" lang=\"en\" dir=\"ltr\">\n%1</div>\n").arg(paragraphs);
}

QString LicenceSection(const SiteWords& words) {
  QString content =
      //: %1 names the licence, as SPDX writes it: MIT, GPL-3.0-or-later, ...
      Paragraph(words.translate("AboutPage", "Tavrilo comes to you under this licence: %1.")
                    .arg(Setting(kGameLicence)));
  content += LicenceText();
  return Section(QStringLiteral("licence"), words.translate("AboutPage", "Licence"), content);
}

QString FaultsSection(const SiteWords& words) {
  const QString address = Setting(kBugTrackerAddress);
  return Section(
      QStringLiteral("faults"), words.translate("AboutPage", "Reporting a fault"),
      Paragraph(
          words.translate("AboutPage",
                          "Did the game do something it should not, or does a page read wrong? Tell its "
                          "developers on the web, with what you did and what you saw:")) +
          QStringLiteral("<p><a href=\"%1\">%2</a></p>\n").arg(Escaped(address), Escaped(address)));
}

QString CreditsSection(const SiteWords& words) {
  return Section(
      QStringLiteral("credits"), words.translate("AboutPage", "Credits"),
      //: %1 names the game's makers.
      Paragraph(
          words.translate("AboutPage", "Tavrilo is made by %1, its pictures drawn by the game's own tools.")
              .arg(Setting(kGameDevelopers))) +
          Paragraph(
              words.translate("AboutPage",
                              "The game is built with Qt; this window shows its pages with Qt WebEngine, "
                              "which brings Chromium.")) +
          Paragraph(
              words.translate("AboutPage",
                              "The words of the game and of these pages in other languages are by the game's "
                              "translators.")));
}

}  // namespace

QByteArray AboutPage(const SiteWords& words) {
  //: The About page's title and its one top heading.
  const QString title = words.translate("AboutPage", "About Tavrilo");
  return SitePage(
      words, title,
      VersionSection(words) + LicenceSection(words) + FaultsSection(words) + CreditsSection(words));
}

}  // namespace tavrilo
