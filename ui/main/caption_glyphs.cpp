#include "caption_glyphs.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <vector>

namespace tavrilo {

namespace {

// The cell captions and the level numbers come round again and again; the
// score seldom does. A full cache starts afresh, which bounds its memory.
constexpr qsizetype kMostCachedCaptions = 256;
constexpr qreal kUnboundedLineWidth = 1e6;

struct FontCache {
  QFont font;
  QHash<QString, CaptionGlyphs> captions;
};

// Glyphs must go before the application takes the fonts down with it.
std::vector<FontCache>* caches = nullptr;

void DropCaches() {
  delete caches;
  caches = nullptr;
}

// The window uses two fonts; a list is the quickest way to find either.
FontCache& CacheFor(const QFont& font) {
  if (caches == nullptr) {
    caches = new std::vector<FontCache>;
    qAddPostRoutine(DropCaches);
  }
  for (FontCache& cache : *caches) {
    if (cache.font == font) return cache;
  }
  caches->push_back({font, {}});
  return caches->back();
}

}  // namespace

CaptionGlyphs::CaptionGlyphs(const QString& caption, const QFont& font) {
  QTextLayout layout(caption, font);
  QTextOption singleLine;
  singleLine.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(singleLine);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(kUnboundedLineWidth);
  layout.endLayout();
  runs_ = layout.glyphRuns();
  ascent_ = line.ascent();
  // The line's advance, rounded, is what QFontMetrics gives for one line.
  width_ = qRound(line.horizontalAdvance());
}

CaptionGlyphs CaptionGlyphs::For(const QString& caption, const QFont& font) {
  if (caption.isEmpty()) return {};
  FontCache& cache = CacheFor(font);
  const auto found = cache.captions.constFind(caption);
  if (found != cache.captions.constEnd()) return *found;
  if (cache.captions.size() >= kMostCachedCaptions) cache.captions.clear();
  return *cache.captions.insert(caption, CaptionGlyphs(caption, font));
}

void CaptionGlyphs::Prepare(const QString& characters, const QFont& font) {
  const CaptionGlyphs glyphs(characters, font);
  QImage scratch(glyphs.width() + 1, qCeil(glyphs.ascent_) * 2 + 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  glyphs.Draw(painter, QPoint(0, qCeil(glyphs.ascent_)));
}

// The runs are laid out from the top of the line; drawText takes the baseline.
void CaptionGlyphs::Draw(QPainter& painter, QPoint baselineOrigin) const {
  const QPointF lineTop = QPointF(baselineOrigin) - QPointF(0, ascent_);
  for (const QGlyphRun& run : runs_) painter.drawGlyphRun(lineTop, run);
}

}  // namespace tavrilo
