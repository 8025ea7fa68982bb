#include "score_accessible.h"

#include "outcome_notice_accessible.h"
#include "screen_reader_announcer.h"

namespace tavrilo {

ScoreAccessible::ScoreAccessible(LabelView* score, ScreenReaderAnnouncer* announcer)
    : LabelAccessible(score, nullptr), announcer_(announcer) {}

QAccessibleInterface* ScoreAccessible::Notice() const { return announcer_ ? announcer_->Notice() : nullptr; }

int ScoreAccessible::childCount() const { return Notice() ? 1 : 0; }

QAccessibleInterface* ScoreAccessible::child(int index) const { return index == 0 ? Notice() : nullptr; }

int ScoreAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child == Notice() ? 0 : -1;
}

}  // namespace tavrilo
