#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/scene.h"
#include "game_clock.h"
#include "label_view.h"
#include "main_window_artwork.h"

namespace tavrilo {

class FrameView;
class KeyStateFeeder;
class PictureView;
class ScreenReaderAnnouncer;
class TickBarView;
class WindowAccessibility;

namespace testing {
class MainWindowProbe;
}

// The main window: a thin view of the game. It feeds the game the player's
// clicks, keys and the clock's ticks and, after each, paints the game's
// scene.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // Starts a game before anything is shown.
  explicit MainWindow(QWidget* parent = nullptr);
  // Shows a game that has already started (and perhaps been played).
  explicit MainWindow(Game startedGame, QWidget* parent = nullptr);
  ~MainWindow() override;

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
  friend class testing::MainWindowProbe;

  enum class EventKind { Load, Tick, Key, Click };

  void BuildControls();
  void ConnectEvents();
  // Runs a tick, key or click of the game, unless the window has closed.
  void Handle(const std::function<Outcome()>& event, EventKind kind);
  // Shows what the event left, or ends the window on an "End".
  void ShowOutcome(Outcome outcome, EventKind kind);
  void ShowScene(EventKind kind);
  // Show a label's caption or look; return whether the caption changed. What
  // changed is told after the outcome.
  bool ShowCaption(LabelView* label, std::string_view caption);
  bool ShowLabel(LabelView* label, std::string_view caption, Colour backColour, Colour foreColour,
                 bool visible);
  void TellLabelChanges();
  // Returns whether the focus had to move.
  bool FocusCursorCell(int column);
  void ShowTitle(const std::string& caption);
  void PrepareNumeralsAfterTheFirstFrame();

  Game game_;
  MainWindowArtwork artwork_;
  CellLabels cells_{};
  std::array<LabelView*, kLevelNumbers> levelNumbers_{};
  TickBarView* tickBar_ = nullptr;
  LabelView* score_ = nullptr;
  LabelView* webLink_ = nullptr;
  FrameView* frame_ = nullptr;
  PictureView* image_ = nullptr;
  GameClock* clock_ = nullptr;
  KeyStateFeeder* keyStateFeeder_ = nullptr;
  ScreenReaderAnnouncer* announcer_ = nullptr;
  std::unique_ptr<WindowAccessibility> accessibility_;
  std::string shownTitle_;
  std::vector<LabelView*> captionsChanged_;
  std::vector<LabelView*> highlightsChanged_;
  bool gameClosed_ = false;
  bool numeralsPrepared_ = false;
};

}  // namespace tavrilo
