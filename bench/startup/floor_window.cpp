// The floor for the start-up benchmark: a bare Qt Widgets window with the
// same controls as the game's main window (a picture, a frame with 50
// labels, seven labels and an image outside it, a stopped timer) and no
// game logic at all.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kClientWidth = 567;
constexpr int kClientHeight = 240;
constexpr int kFrameLabels = 50;
constexpr int kOutsideLabels = 7;

class PictureWindow : public QWidget {
 public:
  PictureWindow() : picture_(QStringLiteral(":/assets/background.jpg")) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PictureWindow window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setGeometry(162, 106, kClientWidth, kClientHeight);

  auto* frame = new QFrame(&window);
  frame->setGeometry(144, 96, 365, 129);
  for (int i = 0; i < kFrameLabels; ++i) {
    auto* label = new QLabel(QStringLiteral("+1"), frame);
    label->setGeometry(44 + 36 * (i % 8), 32 + 16 * (i / 8 % 5), 37, 17);
  }
  for (int i = 0; i < kOutsideLabels; ++i) {
    auto* label = new QLabel(QString::number(i), &window);
    label->setGeometry(40, 36 + 24 * i, 57, 17);
  }
  auto* image = new QLabel(&window);
  image->setPixmap(QPixmap(QStringLiteral(":/assets/logo.jpg")));
  image->setGeometry(240, 16, 181, 44);
  QTimer timer;
  timer.setInterval(500);

  window.show();
  return app.exec();
}
