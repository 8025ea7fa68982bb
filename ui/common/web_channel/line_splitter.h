#pragma once

// Cuts a byte stream into '\n'-ended lines of bounded length. A line that
// grows past the bound is dropped whole, up to and including its '\n', so a
// runaway writer can neither grow our memory nor smuggle in a command.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include "web_link_protocol.h"

namespace tavrilo {

class LineSplitter {
 public:
  // The link between the game and its helper reads lines of its own bound.
  explicit LineSplitter(qsizetype maxLineLength = web_link::kMaxLineLength);

  // The lines completed by these bytes, without their line ends.
  QList<QByteArray> Feed(QByteArrayView bytes);

 private:
  qsizetype maxLineLength_;
  QByteArray partial_;
  bool droppingLongLine_ = false;
};

}  // namespace tavrilo
