#include "screen_reader_announcer.h"

#include <QAccessible>
#include <algorithm>
#include <chrono>
#include <optional>

#include "game/game_fields.h"
#include "outcome_notice_accessible.h"

namespace tavrilo {

namespace {

void Send(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

SpeechPacer::Time SteadyNow() {
  return std::chrono::duration_cast<SpeechPacer::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

bool IsSecondRowCell(LabelPlace place) {
  return place.role == LabelRole::Cell && place.index / kColumns == 1;
}

}  // namespace

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* window, LabelView* score, const CellLabels& cells)
    : QObject(window), window_(window), score_(score), cells_(cells) {
  waitingLine_.setSingleShot(true);
  // A coarse timer may fire before the line is due.
  waitingLine_.setTimerType(Qt::PreciseTimer);
  connect(&waitingLine_, &QTimer::timeout, this, &ScreenReaderAnnouncer::SayWaitingOutcome);
}

ScreenReaderAnnouncer::~ScreenReaderAnnouncer() {
  if (notice_) QAccessible::deleteAccessibleInterface(noticeId_);
}

OutcomeNoticeAccessible* ScreenReaderAnnouncer::Notice() {
  if (!notice_) {
    notice_ = new OutcomeNoticeAccessible(score_);
    noticeId_ = QAccessible::registerAccessibleInterface(notice_);
  }
  return notice_;
}

// A screen reader speaks a name change of the focused object; the caption is
// part of every label's name.
void ScreenReaderAnnouncer::CaptionChanged(QWidget* control) {
  if (!QAccessible::isActive()) return;
  Send(QAccessibleEvent(control, QAccessible::NameChanged));
}

void ScreenReaderAnnouncer::CaptionChanged(LabelView* label) {
  if (!QAccessible::isActive()) return;
  Send(QAccessibleEvent(label, QAccessible::NameChanged));
  if (!IsSecondRowCell(label->place())) return;
  Send(QAccessibleEvent(cells_[0][label->place().index % kColumns], QAccessible::DescriptionChanged));
}

// Qt's AT-SPI bridge carries a change of the selected state only as a
// selection event; a state-change event for it goes nowhere.
void ScreenReaderAnnouncer::HighlightChanged(LabelView* label) {
  if (!QAccessible::isActive()) return;
  Send(QAccessibleEvent(label,
                        label->isHighlighted() ? QAccessible::SelectionAdd : QAccessible::SelectionRemove));
}

// Says the outcome now, or once what is being said has been said, unless a
// newer one comes first.
void ScreenReaderAnnouncer::OutcomeShown(const LabelView& cursorCell) {
  if (!QAccessible::isActive() || !IsHeard()) return;
  if (const std::optional<QString> line =
          pacer_.Arrive({cursorCell.caption(), score_->caption()}, SteadyNow())) {
    Say(*line);
  }
  WaitForSpeech();
}

void ScreenReaderAnnouncer::Say(const QString& line) {
  Notice()->SetLine(line);
  Send(QAccessibleEvent(Notice(), QAccessible::ObjectShow));
}

void ScreenReaderAnnouncer::WaitForSpeech() {
  const std::optional<SpeechPacer::Time> due = pacer_.dueAt();
  if (!due || waitingLine_.isActive()) return;
  waitingLine_.start(std::max(SpeechPacer::Time{0}, *due - SteadyNow()));
}

void ScreenReaderAnnouncer::SayWaitingOutcome() {
  const std::optional<QString> line = pacer_.Release(SteadyNow());
  if (line && IsHeard() && QAccessible::isActive()) Say(*line);
  WaitForSpeech();
}

}  // namespace tavrilo
