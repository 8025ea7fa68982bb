#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "speech_pacer.h"
#include "ui/main/label_view.h"

namespace tavrilo {

class OutcomeNoticeAccessible;

// Tells listening tools what changed in the main window, which hands it its
// labels and its outcomes: a caption of a label, the frame or the window,
// the cursor's highlight coming to or leaving a bottom cell, and, to speak
// wherever the focus is, what a scroll or a click that moved no focus left
// (the caption under the cursor and the score). Outcomes are paced so that
// speech keeps up with the game (speech_pacer.h), and nothing is told of a
// game behind another window. Nothing is done while no tool listens.
class ScreenReaderAnnouncer final : public QObject {
  Q_OBJECT

 public:
  ScreenReaderAnnouncer(QWidget* window, LabelView* score, const CellLabels& cells);
  ~ScreenReaderAnnouncer() override;

  void CaptionChanged(QWidget* control);
  // A bottom cell names the cell above it as what comes next, so a caption
  // of the second row changes the description of the cell below it too.
  void CaptionChanged(LabelView* label);
  void HighlightChanged(LabelView* label);
  void OutcomeShown(const LabelView& cursorCell);

  // The score's notice that says the outcomes, made when first asked for.
  OutcomeNoticeAccessible* Notice();

 private:
  bool IsHeard() const { return window_->isActiveWindow(); }
  void Say(const QString& line);
  void WaitForSpeech();
  void SayWaitingOutcome();

  QWidget* window_;
  LabelView* score_;
  CellLabels cells_;
  OutcomeNoticeAccessible* notice_ = nullptr;
  QAccessible::Id noticeId_ = 0;
  SpeechPacer pacer_;
  QTimer waitingLine_;
};

}  // namespace tavrilo
