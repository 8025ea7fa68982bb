#pragma once

// Cuts a byte stream into '\n'-ended lines of bounded length. A line that
// grows past the bound is dropped whole, up to and including its '\n', so a
// runaway writer can neither grow our memory nor smuggle in a command.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tavrilo {

class LineSplitter {
 public:
  explicit LineSplitter(qsizetype maxLineLength);

  // The lines completed by these bytes, without their line ends.
  QList<QByteArray> Feed(QByteArrayView bytes);

 private:
  qsizetype maxLineLength_;
  QByteArray partial_;
  bool droppingLongLine_ = false;
};

}  // namespace tavrilo
