#pragma once

#include <QLabel>

namespace tavrilo {

// What the web window shows in its browser's place when the page was
// stopped: by the bounds on what a page may take, or because its renderer
// ended for any other reason. Drawn by the window itself, so it shows
// whatever became of the browser.
class StoppedPageNote : public QLabel {
  Q_OBJECT

 public:
  explicit StoppedPageNote(QWidget* parent = nullptr);

  // Every word of the note, here and nowhere else.
  static QString Words();
};

}  // namespace tavrilo
