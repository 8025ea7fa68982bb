#include "line_splitter.h"

namespace tavrilo {

LineSplitter::LineSplitter(qsizetype maxLineLength) : maxLineLength_(maxLineLength) {}

QList<QByteArray> LineSplitter::Feed(QByteArrayView bytes) {
  QList<QByteArray> lines;
  for (char byte : bytes) {
    if (byte == '\n') {
      if (!droppingLongLine_) {
        if (partial_.endsWith('\r')) partial_.chop(1);
        lines.append(partial_);
      }
      partial_.clear();
      droppingLongLine_ = false;
    } else if (!droppingLongLine_) {
      partial_.append(byte);
      if (partial_.size() > maxLineLength_) {
        partial_.clear();
        droppingLongLine_ = true;
      }
    }
  }
  return lines;
}

}  // namespace tavrilo
