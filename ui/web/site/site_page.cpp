#include "site_page.h"

#include <QFile>
#include <QStringList>

#include "site_settings.h"
#include "site_words.h"

namespace tavrilo {

namespace {

// Nothing but the page itself: no script, no request, no frame, no form;
// the style and the pictures are in the page.
constexpr char kPolicy[] =
    "default-src 'none'; img-src data:; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'";

constexpr char kLogo[] = ":/assets/logo.jpg";
constexpr char kLogoTwice[] = ":/assets/logo@2x.jpg";
constexpr int kLogoWidth = 181;
constexpr int kLogoHeight = 44;
// The word the logo shows, the game's own.
constexpr char kLogoWord[] = "Morvantel";

QString Style() {
  QFile style(QStringLiteral(":/site/site.css"));
  style.open(QIODevice::ReadOnly);
  return QString::fromUtf8(style.readAll());
}

QString DataAddress(const char* resource) {
  QFile picture(QString::fromLatin1(resource));
  picture.open(QIODevice::ReadOnly);
  return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(picture.readAll().toBase64());
}

QString Logo() {
  return QStringLiteral(
             "<img class=\"logo\" src=\"%1\" srcset=\"%2 2x\" width=\"%3\" height=\"%4\" alt=\"%5\">")
      .arg(DataAddress(kLogo), DataAddress(kLogoTwice), QString::number(kLogoWidth),
           QString::number(kLogoHeight), QLatin1String(kLogoWord));
}

QString Navigation(const SiteWords& words) {
  //: The links between the game's guide and its About page, for a screen reader's list of landmarks.
  const QString label = words.translate("SitePage", "The game's pages");
  //: The link to the guide page.
  const QString guide = words.translate("SitePage", "How to play");
  //: The link to the About page.
  const QString about = words.translate("SitePage", "About Tavrilo");
  return QStringLiteral(
             "<nav aria-label=\"%1\"><ul><li><a href=\"%2\">%3</a></li><li><a "
             "href=\"%4\">%5</a></li></ul></nav>")
      .arg(Escaped(label), QLatin1String(kGameSiteGuideAddress), Escaped(guide),
           QLatin1String(kGameSiteAboutAddress), Escaped(about));
}

QString CssColour(Colour colour) {
  // The board's system colour is the window's text: black in the game's light palette.
  if (IsSystemColour(colour)) return QStringLiteral("#000000");
  const int red = int(colour & 0xFF), green = int((colour >> 8) & 0xFF), blue = int((colour >> 16) & 0xFF);
  return QStringLiteral("#%1%2%3")
      .arg(red, 2, 16, QLatin1Char('0'))
      .arg(green, 2, 16, QLatin1Char('0'))
      .arg(blue, 2, 16, QLatin1Char('0'));
}

}  // namespace

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString CellCaption(const char* caption, Colour back, Colour fore) {
  return QStringLiteral("<span class=\"cell\" style=\"background:%1;color:%2\">%3</span>")
      .arg(CssColour(back), CssColour(fore), Escaped(QString::fromUtf8(caption)));
}

QByteArray SitePage(const SiteWords& words, const QString& title, const QString& sections) {
  const QString page =
      QStringLiteral(
          "<!doctype html>\n<html lang=\"%1\" dir=\"%2\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta http-equiv=\"Content-Security-Policy\" content=\"%3\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>%4</title>\n<style>%5</style>\n</head>\n<body>\n"
          "<header>%6%7</header>\n<main>\n<h1>%4</h1>\n%8</main>\n</body>\n</html>\n")
          .arg(words.language(), words.direction(), QLatin1String(kPolicy), Escaped(title), Style(), Logo(),
               Navigation(words), sections);
  return page.toUtf8();
}

QString Section(const QString& id, const QString& heading, const QString& content) {
  return QStringLiteral(
             "<section id=\"%1\" aria-labelledby=\"%1-heading\">\n<h2 "
             "id=\"%1-heading\">%2</h2>\n%3</section>\n")
      .arg(id, Escaped(heading), content);
}

QString Paragraph(const QString& words) { return QStringLiteral("<p>%1</p>\n").arg(Escaped(words)); }

}  // namespace tavrilo
