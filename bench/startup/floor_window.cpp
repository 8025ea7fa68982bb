// The floor for the start-up benchmark: the game's main window built from
// stock Qt Widgets, with no game in it; only the icon and the fonts are the
// game's own. It has what the game's window has when it first shows (the
// background picture, a captioned frame of 50 coloured labels, seven labels
// on the picture, the logo, the icon, the same fonts, a stopped timer) and
// nothing more, so the game's start can be set against the cost of simply
// showing such a window with Qt.

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "ui/common/program_icon.h"
#include "ui/common/window_fonts.h"

namespace {

constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left;
  int top;
  int width;
  int height;

  QRect Pixels() const {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
  }
};

constexpr Twips kClientArea{2430, 1590, 8505, 3600};
constexpr Twips kFrame{2160, 1440, 5475, 1935};
constexpr Twips kFrameCaption{120, 0, 900, 195};
constexpr Twips kLogo{3600, 240, 2715, 660};
constexpr Twips kTitle{660, 240, 3255, 255};
constexpr Twips kScore{3900, 240, 1095, 255};
constexpr Twips kWebLink{720, 2760, 615, 255};

constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kCellLeft = 660;
constexpr int kBottomCellTop = 1440;
constexpr int kCellPitchAcross = 540;
constexpr int kCellPitchDown = 240;
constexpr int kCellWidth = 555;
constexpr int kCellHeight = 255;

constexpr int kLevelLeft = 600;
constexpr int kLevelWidth = 855;
constexpr int kLevelHeight = 255;
constexpr int kTallLevelHeight = 315;
constexpr std::array kLevelTops{540, 900, 1260, 1680, 2040, 2400};
constexpr std::array kLevelCaptions{"Level", "5", "4", "3", "2", "1"};

constexpr int kTickSegments = 7;
constexpr int kTickLeft = 960;
constexpr int kTickTop = 1740;
constexpr int kTickPitch = 540;
constexpr int kTickWidth = 555;
constexpr int kTickHeight = 135;

constexpr int kTimerInterval = 500;

// The board as designed, top row first.
constexpr std::array<std::array<const char*, kColumns>, kRows> kDesignedCells{{
    {"-10", "+1", "-10", "+1", "B", "P", "+1", "+25"},
    {"+1", "P", "+1", "+1", "+1", "+1", "End", "+1"},
    {"Z", "+1", "+1", "End", "-15", "-1", "Z", "-10"},
    {"B", "T", "-1", "+1", "+1", "-10", "+1", "+1"},
    {"+1", "-10", "T", "P", "B", "Z", "+5", "+20"},
}};

const QColor kPanel{137, 183, 156};
const QColor kNumberCell{244, 236, 187};
const QColor kTitleBack{255, 128, 128};
const QColor kScoreBack{255, 128, 0};
const QColor kTickFirst{192, 0, 0};
const QColor kTickOther{255, 128, 128};

QColor CellBack(const QString& caption) {
  if (caption == QLatin1String("T")) return {187, 207, 171};
  if (caption == QLatin1String("P")) return {192, 192, 255};
  if (caption == QLatin1String("B")) return {255, 255, 128};
  if (caption == QLatin1String("Z")) return {64, 0, 0};
  if (caption == QLatin1String("End")) return {255, 0, 0};
  return kNumberCell;
}

QColor CellFore(const QString& caption) {
  const bool light = caption == QLatin1String("Z") || caption == QLatin1String("End");
  return light ? QColor(Qt::white) : QColor(Qt::black);
}

class PictureWindow final : public QWidget {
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

QLabel* OpaqueLabel(const QString& caption, const Twips& at, QColor back, QColor fore, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(at.Pixels());
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, back);
  colours.setColor(QPalette::WindowText, fore);
  label->setPalette(colours);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* BorderedLabel(const QString& caption, const Twips& at, QColor back, QColor fore, QWidget* parent) {
  QLabel* label = OpaqueLabel(caption, at, back, fore, parent);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

QLabel* LevelLabel(const QString& caption, const Twips& at, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(at.Pixels());
  label->setFont(tavrilo::LevelFont());
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

// A QGroupBox would caption the frame too, but it measures its title before
// the window is shown, which the game's frame does not: a plain frame with
// a caption label does the same work as the game's.
void AddCaption(QWidget* frame) {
  auto* caption = new QLabel(QStringLiteral("Morvantel"), frame);
  caption->setGeometry(kFrameCaption.Pixels());
  caption->setAutoFillBackground(true);
}

void AddBoard(QWidget* frame) {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const QString caption = QString::fromLatin1(kDesignedCells[kRows - 1 - row][col]);
      const Twips at{kCellLeft + kCellPitchAcross * col, kBottomCellTop - kCellPitchDown * row, kCellWidth,
                     kCellHeight};
      BorderedLabel(caption, at, CellBack(caption), CellFore(caption), frame);
    }
  }
  BorderedLabel(QStringLiteral("Quennox"), kTitle, kTitleBack, Qt::black, frame);
  BorderedLabel(QStringLiteral("1000"), kScore, kScoreBack, Qt::black, frame);
  for (int i = 0; i < kTickSegments; ++i) {
    const Twips at{kTickLeft + kTickPitch * i, kTickTop, kTickWidth, kTickHeight};
    OpaqueLabel(QString(), at, i == 0 ? kTickFirst : kTickOther, Qt::black, frame);
  }
}

void AddLevels(QWidget* window) {
  for (std::size_t i = 0; i < kLevelTops.size(); ++i) {
    const int height = i == 1 ? kTallLevelHeight : kLevelHeight;
    LevelLabel(QString::fromLatin1(kLevelCaptions[i]), {kLevelLeft, kLevelTops[i], kLevelWidth, height},
               window);
  }
  LevelLabel(QStringLiteral("WEB"), kWebLink, window);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Floor"));
  QApplication::setWindowIcon(tavrilo::ProgramIcon());

  PictureWindow window;
  window.setWindowTitle(QStringLiteral("Tavrilo"));
  window.setWindowIcon(tavrilo::ProgramIcon());
  window.setFont(tavrilo::WindowFont());
  window.setGeometry(kClientArea.Pixels());

  auto* frame = new QFrame(&window);
  frame->setGeometry(kFrame.Pixels());
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette panel = frame->palette();
  panel.setColor(QPalette::Window, kPanel);
  frame->setPalette(panel);
  frame->setAutoFillBackground(true);
  AddCaption(frame);
  AddBoard(frame);
  AddLevels(&window);

  auto* logo = new QLabel(&window);
  logo->setPixmap(QPixmap(QStringLiteral(":/assets/logo.jpg")));
  logo->setGeometry(kLogo.Pixels());

  QTimer clock;
  clock.setTimerType(Qt::PreciseTimer);
  clock.setInterval(kTimerInterval);

  window.show();
  return QApplication::exec();
}
