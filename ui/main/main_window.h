#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "form1_artwork.h"
#include "game/game.h"
#include "game_clock.h"

namespace tavrilo {

class FrameView;
class KeyStateFeeder;
class LabelView;
class PictureView;
class TickBarView;

// Form1, the main window: a thin view of the game. It feeds the game the
// window's events and, after each, shows what the game's controls hold.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // Runs the Load handler before anything is shown.
  explicit MainWindow(QWidget* parent = nullptr);
  // Shows a game that has already started (and perhaps been played).
  explicit MainWindow(Game startedGame, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Game& game() const { return game_; }
  // Any label but the tick bar's segments, which the tick bar paints.
  LabelView& label(int number) const { return *labels_[number]; }
  FrameView& frame() const { return *frame_; }
  TickBarView& tickBar() const { return *tickBar_; }
  const GameClock& clock() const { return clock_; }
  const Form1Artwork& artwork() const { return artwork_; }

 signals:
  void webLinkClicked();
  // An "End" cell ended the program; the window has hidden itself.
  void programEnded();
  // The user closed the window, which ended its game.
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();
  // Runs a tick, key or click of the game, unless the window has closed.
  void Handle(const std::function<Outcome()>& event);
  // Shows what the event left, or ends the window on an "End".
  void ShowOutcome(Outcome outcome);
  void ShowModel();
  void FocusCursorCell();
  void ShowTitle(const std::string& caption);
  void PrepareNumeralsAfterTheFirstFrame();

  Game game_;
  Form1Artwork artwork_;
  std::array<LabelView*, kHighestLabelNumber + 1> labels_{};
  FrameView* frame_ = nullptr;
  TickBarView* tickBar_ = nullptr;
  PictureView* image_ = nullptr;
  GameClock clock_;
  KeyStateFeeder* keyStateFeeder_ = nullptr;
  std::string shownTitle_;
  bool gameClosed_ = false;
  bool numeralsPrepared_ = false;
};

}  // namespace tavrilo
