#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "caption_glyphs.h"
#include "game/colour.h"
#include "game/game_fields.h"
#include "main_window_layout.h"

namespace tavrilo {

// What a label shows: it changes in play where the game's scene says so.
struct LabelShows {
  std::string caption;
  Colour backColour = kButtonFaceColour;
  Colour foreColour = kButtonTextColour;
  bool visible = true;

  bool operator==(const LabelShows&) const = default;
};

// One label of the main window: caption, back and fore colour, visibility as
// it is told. Position, border, opacity and font are the design's and never
// change.
class LabelView final : public QWidget {
  Q_OBJECT

 public:
  LabelView(const LabelLook& look, QWidget* parent);

  // Takes what the label is to show now; repaints only if that changes
  // anything. Tells what a screen reader would want to hear of.
  struct Changes {
    bool caption = false;
    bool highlight = false;
  };
  Changes Show(std::string_view caption, Colour backColour, Colour foreColour, bool visible = true);

  LabelPlace place() const { return look_.place; }
  const QString& caption() const { return caption_; }
  const LabelShows& shown() const { return shown_; }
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

  LabelLook look_;
  LabelShows shown_;
  QString caption_;
  CaptionGlyphs glyphs_;
  bool glyphsShaped_ = false;
};

// The board's cell labels, [row][column], the bottom row first.
using CellLabels = std::array<std::array<LabelView*, kColumns>, kShownRows>;

}  // namespace tavrilo
