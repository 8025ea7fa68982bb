#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace tavrilo {

// What a screen reader reads of a part of a widget that is no widget of its
// own (the tick bar within the frame, the score's notice): it has no object
// and no children, and its owner's interface is its parent.
class PartAccessible : public QAccessibleInterface {
 public:
  explicit PartAccessible(QWidget* owner) : owner_(owner) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QWidget* owner() const { return owner_; }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tavrilo
