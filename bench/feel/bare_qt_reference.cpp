// The reference: the game's work on the screen done as plainly as stock Qt
// Widgets allow. Forty QLabels in a QFrame at the game's places; the Right
// key moves a blue highlight over the bottom row (two labels change colour),
// a click on the frame's surface recolours all forty, and a precise QTimer
// writes the title at every tick. With --swing the timer's interval swings
// as the game's does above 2500 points, set from the tick's handler.
//
//   bench_feel_bare_qt [--swing]

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstring>

#include "feel_layout.h"

namespace tavrilo::bench::feel {
namespace {

const QColor kCellColour(0xF4, 0xEC, 0xBB);
const QColor kOtherCellColour(0xAB, 0xCF, 0xBB);
const QColor kHighlight(0, 0, 255);

class Board final : public QFrame {
 public:
  explicit Board(QWidget* parent) : QFrame(parent) {
    setGeometry(kFrame.x, kFrame.y, kFrame.width, kFrame.height);
    setFrameShape(QFrame::Box);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        QLabel* cell = new QLabel(QStringLiteral("+1"), this);
        const Rect place = CellRect(col, row);
        cell->setGeometry(place.x - kFrame.x, place.y - kFrame.y, place.width, place.height);
        cell->setFrameShape(QFrame::Box);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setAutoFillBackground(true);
        cells_[row * kColumns + col] = cell;
      }
    }
    Recolour();
  }

  void MoveRight() {
    const int left = cursor_;
    cursor_ = (cursor_ + 1) % kColumns;
    Colour(left, 0);
    Colour(cursor_, 0);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    ++shade_;
    Recolour();
  }

 private:
  void Colour(int col, int row) {
    const bool highlighted = row == 0 && col == cursor_;
    QPalette palette = cells_[row * kColumns + col]->palette();
    palette.setColor(QPalette::Window,
                     highlighted ? kHighlight : ((col + row + shade_) % 2 ? kCellColour : kOtherCellColour));
    cells_[row * kColumns + col]->setPalette(palette);
  }

  void Recolour() {
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) Colour(col, row);
    }
  }

  std::array<QLabel*, kRows * kColumns> cells_{};
  int cursor_ = 0;
  int shade_ = 0;
  bool pressed_ = false;
};

class Reference final : public QWidget {
 public:
  explicit Reference(bool swing) : swing_(swing) {
    setGeometry(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight);
    setWindowTitle(QStringLiteral("Tavrilo reference"));
    board_ = new Board(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(pace_.interval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Right) board_->MoveRight();
  }

 private:
  void Tick() {
    ++ticks_;
    if (swing_ && ticks_ % kTicksPerScroll == 0) {
      pace_.Step();
      timer_.setInterval(pace_.interval);
    }
    setWindowTitle(QString::number(ticks_));
  }

  bool swing_;
  Board* board_ = nullptr;
  QTimer timer_;
  Swing pace_;
  long ticks_ = 0;
};

}  // namespace
}  // namespace tavrilo::bench::feel

int main(int argc, char** argv) {
  const bool swing = argc > 1 && std::strcmp(argv[1], "--swing") == 0;
  QApplication application(argc, argv);
  tavrilo::bench::feel::Reference reference(swing);
  reference.show();
  return application.exec();
}
