#pragma once

#include <QString>
#include <QWidget>

#include "caption_glyphs.h"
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
  // label shows. Tells what a screen reader would want to hear of.
  struct Changes {
    bool caption = false;
    bool highlight = false;
  };
  Changes UpdateFrom(const LabelControl& control);

  int number() const { return number_; }
  const QString& caption() const { return caption_; }
  const LabelControl& shown() const { return shown_; }
  bool isOpaque() const { return look_.opaque; }
  bool isHighlighted() const { return shown_.backColour == kHighlightColour; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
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
};

}  // namespace tavrilo
