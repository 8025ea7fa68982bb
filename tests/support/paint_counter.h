#pragma once

// Counts the paint events that reach the widgets it watches, from an event
// filter, so that a view needs no counters of its own. It stops counting
// when it is destroyed.

#include <QEvent>
#include <QHash>
#include <QObject>

namespace tavrilo::testing {

class PaintCounter final : public QObject {
 public:
  void Watch(QObject& widget) { widget.installEventFilter(this); }

  int paints(const QObject& widget) const { return paints_.value(&widget); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_[watched];
    return false;
  }

 private:
  QHash<const QObject*, int> paints_;
};

}  // namespace tavrilo::testing
