#include "soft_shadow.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrilo::art {
namespace {

// Three box blurs in a row come close to a Gaussian and use only integers,
// so the result is the same on every machine.
constexpr int kBoxBlurPasses = 3;

void BoxBlurLine(std::vector<int>& line, int radius) {
  const int count = static_cast<int>(line.size());
  std::vector<int> sums(count + 1, 0);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i];
  const int window = 2 * radius + 1;
  for (int i = 0; i < count; ++i) {
    const int from = std::max(0, i - radius);
    const int to = std::min(count, i + radius + 1);
    line[i] = (sums[to] - sums[from] + window / 2) / window;
  }
}

void BoxBlurAlpha(QImage& mask, int radius) {
  std::vector<int> line;
  for (int y = 0; y < mask.height(); ++y) {
    uchar* row = mask.scanLine(y);
    line.assign(row, row + mask.width());
    BoxBlurLine(line, radius);
    std::copy(line.begin(), line.end(), row);
  }
  for (int x = 0; x < mask.width(); ++x) {
    line.resize(mask.height());
    for (int y = 0; y < mask.height(); ++y) line[y] = mask.scanLine(y)[x];
    BoxBlurLine(line, radius);
    for (int y = 0; y < mask.height(); ++y) mask.scanLine(y)[x] = static_cast<uchar>(line[y]);
  }
}

}  // namespace

void PaintSoftShadow(QPainter& target, const QPainterPath& shape, QPointF offset, qreal blurRadius,
                     const QColor& colour) {
  const QTransform transform = target.transform();
  const int deviceRadius = std::max(1, static_cast<int>(std::lround(blurRadius * transform.m11())));
  const int boxRadius = std::max(1, deviceRadius / kBoxBlurPasses);

  QImage mask(target.device()->width(), target.device()->height(), QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.fillPath(shape.translated(offset), Qt::black);
  }
  for (int pass = 0; pass < kBoxBlurPasses; ++pass) BoxBlurAlpha(mask, boxRadius);

  QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
  shadow.fill(colour);
  {
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  target.save();
  target.resetTransform();
  target.drawImage(0, 0, shadow);
  target.restore();
}

}  // namespace tavrilo::art
