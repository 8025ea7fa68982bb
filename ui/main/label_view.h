#pragma once

#include <QString>
#include <QWidget>

#include "caption_glyphs.h"
#include "ui/common/click_tracker.h"
#include "form1_layout.h"
#include "game/controls.h"

namespace tavrilo {

// One label of the main window, painted from the game's model of it: caption,
// back and fore colour, visibility. Position, border, opacity and font are
// the design's and never change.
class LabelView final : public QWidget {
  Q_OBJECT

 public:
  LabelView(int number, const LabelLook& look, QWidget* parent);

  // Takes what the model holds now; repaints only if that changes what the
  // label shows. Returns whether anything changed.
  bool UpdateFrom(const LabelControl& control);

  int number() const { return number_; }
  const QString& caption() const { return caption_; }
  const LabelControl& shown() const { return shown_; }
  bool isOpaque() const { return look_.opaque; }
  bool isHighlighted() const { return shown_.backColour == kHighlightColour; }

  // How often the label has painted itself, for tests and benchmarks.
  int paintCount() const { return paintCount_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShapeCaption();
  QPoint TextOrigin() const;

  int number_;
  LabelLook look_;
  LabelControl shown_;
  QString caption_;
  CaptionGlyphs glyphs_;
  bool glyphsShaped_ = false;
  ClickTracker clicks_;
  int paintCount_ = 0;
};

}  // namespace tavrilo
