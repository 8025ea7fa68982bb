#pragma once

#include <QWidget>

#include "picture.h"

namespace tavrilo {

// A picture of the window's artwork, such as the logo, shown at its own size.
class PictureView final : public QWidget {
  Q_OBJECT

 public:
  PictureView(const Picture& picture, const QRect& geometry, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Picture& picture_;
};

}  // namespace tavrilo
