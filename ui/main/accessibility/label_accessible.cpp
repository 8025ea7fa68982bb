#include "label_accessible.h"

#include "game/game_fields.h"
#include "screen_reader_words.h"

namespace tavrilo {

namespace {

namespace words = screen_reader_words;

bool IsCell(LabelPlace place) { return place.role == LabelRole::Cell; }
bool IsBottomCell(LabelPlace place) { return IsCell(place) && place.index < kColumns; }
bool IsClickable(LabelPlace place) { return IsBottomCell(place) || place.role == LabelRole::WebLink; }

// Screen readers speak a button's description with its name, and read a
// status bar on demand; a plain label's description they drop.
QAccessible::Role AccessibleRole(LabelPlace place) {
  if (place.role == LabelRole::WebLink) return QAccessible::Link;
  if (IsBottomCell(place)) return QAccessible::Button;
  if (place.role == LabelRole::Score) return QAccessible::StatusBar;
  return QAccessible::StaticText;
}

}  // namespace

LabelAccessible::LabelAccessible(LabelView* label, const LabelView* cellAbove)
    : QAccessibleWidget(label, AccessibleRole(label->place())), cellAbove_(cellAbove) {}

QString LabelAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return Name();
    case QAccessible::Value:
      return label()->caption();
    case QAccessible::Description:
      return Description();
    default:
      return QAccessibleWidget::text(kind);
  }
}

QAccessible::State LabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (IsBottomCell(label()->place())) {
    // The cursor's cell holds the keyboard focus.
    state.focusable = true;
    state.selectable = true;
    state.selected = label()->isHighlighted();
  }
  return state;
}

QStringList LabelAccessible::actionNames() const {
  if (IsClickable(label()->place())) return {pressAction()};
  return {};
}

void LabelAccessible::doAction(const QString& action) {
  if (action == pressAction() && IsClickable(label()->place())) emit label()->clicked();
}

QString LabelAccessible::Name() const {
  const QString place = LabelPlaceName(label()->place());
  if (place.isEmpty()) return label()->caption();
  if (label()->caption().isEmpty()) return place;
  return words::PlaceAndCaption(place, label()->caption());
}

QString LabelAccessible::Description() const {
  const LabelPlace place = label()->place();
  if (IsBottomCell(place)) return cellAbove_ ? words::NextCell(cellAbove_->caption()) : QString();
  if (IsCell(place)) return words::UpperCellHelp();
  if (place.role == LabelRole::WebLink) return words::WebLinkHelp();
  return {};
}

QString LabelPlaceName(LabelPlace place) {
  switch (place.role) {
    case LabelRole::Cell:
      return words::CellPlace(place.index / kColumns + 1, place.index % kColumns + 1);
    case LabelRole::LevelNumber:
      return words::LevelNumberPlace(place.index + 1);
    case LabelRole::TickSegment:
      return words::TickSegmentPlace(place.index + 1);
    case LabelRole::Score:
      return words::ScorePlace();
    case LabelRole::LevelHeading:
    case LabelRole::Title:
    case LabelRole::WebLink:
      return {};
  }
  return {};
}

}  // namespace tavrilo
