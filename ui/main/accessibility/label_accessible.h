#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

#include "ui/main/label_view.h"
#include "ui/main/main_window_layout.h"

namespace tavrilo {

// A label as a screen reader reads it: its name says where it is and what it
// shows, e.g. "Row 1, column 3: +5", and its value is the caption alone. A
// bottom cell is a button that can hold the focus, selected under the
// cursor, and describes the cell above it, which it is given ("next: End");
// the web link is a link.
class LabelAccessible : public QAccessibleWidget {
 public:
  // cellAbove: for a bottom cell, the cell whose code the next scroll brings
  // down onto it; nullptr for every other label.
  LabelAccessible(LabelView* label, const LabelView* cellAbove);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 protected:
  LabelView* label() const { return static_cast<LabelView*>(widget()); }

 private:
  QString Name() const;
  QString Description() const;

  QPointer<const LabelView> cellAbove_;
};

// Where a label sits, as a person would say it ("Row 1, column 3", "Score");
// empty for labels whose caption says it all ("Level", "WEB").
QString LabelPlaceName(LabelPlace place);

}  // namespace tavrilo
