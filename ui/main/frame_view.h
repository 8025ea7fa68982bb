#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "main_window_layout.h"

namespace tavrilo {

// The board's frame, with a flat single-line border and its caption
// at the top left. It holds and clips the labels of the board.
class FrameView final : public QWidget {
  Q_OBJECT

 public:
  FrameView(const MainWindowLook& look, QWidget* parent);

  // Repaints the caption's strip only when the caption changes; returns
  // whether it did.
  bool ShowCaption(const std::string& caption);

  const QString& caption() const { return caption_; }

 signals:
  // A click on the frame's own surface, not on one of its labels.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect CaptionStrip() const;
  void MeasureCaption();

  Colour backColour_;
  Colour foreColour_;
  std::string shownCaption_;
  QString caption_;
  bool captionMeasured_ = false;
  int captionWidth_ = 0;
  QRect captionArea_;
};

}  // namespace tavrilo
