#pragma once

// The frame every page of the game's site shares: the document in its
// language, the game's logo and colours, the links between the pages. A page
// carries its style and its pictures within itself and loads nothing, and
// its policy says so to the browser.

#include <QByteArray>
#include <QString>

#include "game/colour.h"

namespace tavrilo {

class SiteWords;

// Text as HTML shows it, whatever characters it holds.
QString Escaped(const QString& text);

// A cell's caption in the cell's own colours, as the board shows it.
QString CellCaption(const char* caption, Colour back, Colour fore);

// The whole document: the page's title, read first by a screen reader and
// shown as its one h1, and its sections.
QByteArray SitePage(const SiteWords& words, const QString& title, const QString& sections);

// A section of a page, under a heading of its own.
QString Section(const QString& id, const QString& heading, const QString& content);

// A paragraph of the words given, escaped.
QString Paragraph(const QString& words);

}  // namespace tavrilo
