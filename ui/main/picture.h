#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavrilo {

// A picture of the window's artwork at its own size in logical pixels. It is
// loaded once for each resolution it is drawn at: the double-resolution file
// wherever a logical pixel covers more than one device pixel, so that nothing
// is drawn by blowing up the plain one.
class Picture {
 public:
  // resourceStem ":/assets/logo" with suffix ".jpg" names ":/assets/logo.jpg"
  // and ":/assets/logo@2x.jpg".
  Picture(QString resourceStem, QString suffix, QSize size);

  const QPixmap& ForDevicePixelRatio(qreal ratio) const;
  QSize size() const { return size_; }

 private:
  QPixmap Load(int scale) const;

  QString resourceStem_;
  QString suffix_;
  QSize size_;
  mutable QPixmap standard_;
  mutable QPixmap doubled_;
};

}  // namespace tavrilo
