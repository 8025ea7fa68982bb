// A storm on the real main window: a hundred thousand acts of a player, the
// desktop and the clock, from clicks anywhere and held, repeating arrow keys
// to ticks at every pace and the keyboard going to another window. After
// every act the game's rules hold, the window shows its game, and the game
// is exactly what the replay tool makes of the same acts written as a script.

#include <QDir>
#include <QFile>
#include <QtTest>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "game_invariants.h"
#include "storm_desktop.h"
#include "storm_player.h"
#include "storm_script.h"
#include "tests/support/view_invariants.h"
#include "tools/replay/replay.h"
#include "tools/replay/state_json.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/tick_bar_view.h"

namespace tavrilo::testing {

namespace {

constexpr long kActs = 100'000;
constexpr unsigned kSeed = 20240601;
// Long games are cut short so that a script and its states stay small.
constexpr int kMostActsPerGame = 20000;
// A careful player: most acts that would end the game, or cost much of the
// score, are thought better of.
constexpr int kMostChoices = 20;
constexpr int kEndAcceptedPerMille = 25;
constexpr double kBigLoss = 100;  // a "B", or a "Z" on a good score
constexpr int kBigLossAcceptedPerTen = 3;
constexpr int kLossAcceptedPerTen = 5;
constexpr int kTicksAfterTheEnd = 2;
constexpr int kPaces = 11;  // 50, 100, ..., 550 ms

enum class EndedBy { CellClick, FrameClick, Move, ClockScroll, Other, Count };

struct StormFigures {
  long acts = 0;
  long scriptLines = 0;
  long games = 0;
  long gamesCut = 0;
  long toolRuns = 0;
  std::array<long, int(EndedBy::Count)> endedBy{};
  std::map<int, long> ticksAtPace;
  std::set<std::pair<LabelRole, int>> labelsPressed;
  std::set<std::string> controlKindsPressed;
  bool hardMode = false;
  double lowestScore = 1000;
  double highestScore = 1000;
};

double Score(const Game& game) { return static_cast<double>(game.score); }

bool IsTick(StormAct::Kind kind) {
  return kind == StormAct::Kind::Tick || kind == StormAct::Kind::WaitForRealTick;
}

EndedBy EndingOf(const StormAct& act, const ScriptLines& lines) {
  using Kind = StormAct::Kind;
  if (IsTick(act.kind) || act.kind == Kind::FrameClickAtDueTick) {
    return lines.empty() ? EndedBy::ClockScroll : EndedBy::FrameClick;
  }
  if (act.kind == Kind::KeyPress || act.kind == Kind::KeyRepeat) return EndedBy::Move;
  if (act.kind == Kind::Click && !lines.empty()) {
    return lines.front() == "click frame" ? EndedBy::FrameClick : EndedBy::CellClick;
  }
  return EndedBy::Other;
}

Game Replayed(Game game, const ScriptLines& lines) {
  for (const std::string& line : lines) {
    const replay::ParsedLine parsed = replay::ParseLine(line);
    if (parsed.kind == replay::LineKind::Event) (void)replay::PlayEvent(game, *parsed.event);
  }
  return game;
}

// Hiding the window at the end takes the keyboard from it; the program is
// gone by then, and its keys with it.
Game WithoutKeysIfEnded(Game game) {
  if (game.ended) game.keys = KeyStateQuery();
  return game;
}

std::string StateLine(const Game& game) {
  std::ostringstream line;
  replay::WriteStateLine(line, 0, game);
  return line.str();
}

// Which parts of two games differ, beyond what a state line shows.
std::string PartsThatDiffer(const Game& window, const Game& replay) {
  std::string parts;
  const auto note = [&parts](bool differs, const char* part) {
    if (differs) parts += std::string(parts.empty() ? "" : ", ") + part;
  };
  Game withoutRandomOrKeys = window;
  withoutRandomOrKeys.random = replay.random;
  withoutRandomOrKeys.keys = replay.keys;
  note(!(withoutRandomOrKeys == replay), "state");
  note(!(window.random == replay.random), "random generator");
  note(window.ended != replay.ended, "ended");
  KeyStateQuery windowKeys = window.keys;
  KeyStateQuery replayKeys = replay.keys;
  for (const int key : {kVirtualKeyLeft, kVirtualKeyRight}) {
    const bool inWindow = windowKeys.IsDownOrWasPressed(key);
    const bool inReplay = replayKeys.IsDownOrWasPressed(key);
    if (inWindow != inReplay) {
      parts += (parts.empty() ? "" : ", ") + std::string(key == kVirtualKeyLeft ? "Left" : "Right") +
               " key reads " + std::to_string(inWindow) + " in the window, " + std::to_string(inReplay) +
               " in the replay";
    }
  }
  return parts;
}

std::string Joined(const ScriptLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text.empty() ? "nothing" : text;
}

}  // namespace

class StormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    otherWindow_ = std::make_unique<QWidget>();
    otherWindow_->setWindowTitle(QStringLiteral("another application"));
    otherWindow_->setGeometry(900, 600, 200, 100);
    otherWindow_->show();
    QVERIFY(QTest::qWaitForWindowExposed(otherWindow_.get()));
    desktop_ = std::make_unique<StormDesktop>(*otherWindow_);
  }

  void aHundredThousandActsKeepTheGameWhole() {
    StormPlayer player(kSeed);
    while (figures_.acts < kActs) {
      PlayOneGame(player);
      if (QTest::currentTestFailed()) return;
    }
    Report();
    QCOMPARE(int(figures_.ticksAtPace.size()), kPaces);
    QVERIFY2(figures_.hardMode, "no game reached hard mode");
    QVERIFY2(figures_.lowestScore < 0, "no score went below zero");
    QVERIFY2(figures_.endedBy[int(EndedBy::Move)] > 0, "no game ended by a move");
    QVERIFY2(figures_.endedBy[int(EndedBy::ClockScroll)] > 0, "no game ended by a clock scroll");
    QVERIFY2(desktop_->realTicks() > 0, "the real timer never fired");
    for (const char* kind : {"the window", "tavrilo::FrameView", "tavrilo::PictureView"}) {
      QVERIFY2(figures_.controlKindsPressed.count(kind) != 0, kind);
    }
    for (const LabelLook& look : MainWindowLabelLooks()) {
      const LabelPlace place = look.place;
      QVERIFY2(figures_.labelsPressed.count({place.role, place.index}) != 0,
               qPrintable(QStringLiteral("the label of role %1, index %2, never pressed")
                              .arg(int(place.role))
                              .arg(place.index)));
    }
  }

 private:
  void PlayOneGame(StormPlayer& player) {
    StormScript script;
    int programEnds = 0;
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    connect(window.get(), &MainWindow::programEnded, this, [&programEnds] { ++programEnds; });
    desktop_->Attach(*window, [&] {
      script.Add("tick");
      ++figures_.ticksAtPace[MainWindowProbe(*window).CurrentGame().paceMs];
    });
    QVERIFY(desktop_->Perform(ActOf(StormAct::Kind::FocusMainWindow)).empty());
    script.Checkpoint(MainWindowProbe(*window).CurrentGame());
    QVERIFY(MainWindowProbe(*window).CurrentGame() == script.replayed());
    ++figures_.games;

    int gameActs = 0;
    while (!MainWindowProbe(*window).CurrentGame().ended && gameActs < kMostActsPerGame &&
           figures_.acts < kActs) {
      if (!PlayAct(player, *window, script)) return;
      ++gameActs;
    }
    figures_.scriptLines += script.steps();
    if (MainWindowProbe(*window).CurrentGame().ended) {
      CheckNothingHappensAfterTheEnd(*window, programEnds);
    } else {
      ++figures_.gamesCut;
    }
    CompareWithReplay(script);
  }

  // One act, and everything checked after it; false when something broke.
  bool PlayAct(StormPlayer& player, MainWindow& window, StormScript& script) {
    const StormAct act = ChooseCarefully(player, window, script);
    const ScriptLines lines = desktop_->LinesFor(act);
    NotePress(act, window);
    // The act's own events reach the window before any tick that fires while
    // the desktop acts, and the script says so: a frame click at a due tick is
    // the click, then the tick.
    for (const std::string& line : lines) script.Add(line);
    const std::string desktopProblem = desktop_->Perform(act);
    ++figures_.acts;
    script.Checkpoint(MainWindowProbe(window).CurrentGame());
    const std::string broken = !desktopProblem.empty() ? desktopProblem : BrokenRule(window, script);
    if (!broken.empty()) {
      Fail(script, std::string("after a ") + NameOf(act.kind) + " (" + Joined(lines) + "): " + broken);
      return false;
    }
    NoteFigures(MainWindowProbe(window).CurrentGame());
    if (MainWindowProbe(window).CurrentGame().ended) ++figures_.endedBy[int(EndingOf(act, lines))];
    return true;
  }

  StormAct ChooseCarefully(StormPlayer& player, const MainWindow& window, const StormScript& script) {
    const Game& now = script.replayed();
    StormAct act;
    for (int choice = 0; choice < kMostChoices; ++choice) {
      act = player.Next(window, *desktop_);
      ScriptLines lines = desktop_->LinesFor(act);
      if (IsTick(act.kind) || act.kind == StormAct::Kind::FrameClickAtDueTick) lines.push_back("tick");
      const Game after = Replayed(now, lines);
      if (after.ended && player.Below(1000) >= kEndAcceptedPerMille) continue;
      const double loss = after.ended ? 0 : Score(now) - Score(after);
      if (loss > kBigLoss && player.Below(10) >= kBigLossAcceptedPerTen) continue;
      if (loss > 0 && player.Below(10) >= kLossAcceptedPerTen) continue;
      break;
    }
    return act;
  }

  std::string BrokenRule(const MainWindow& window, const StormScript& script) {
    const Game& game = MainWindowProbe(window).CurrentGame();
    if (!(WithoutKeysIfEnded(game) == WithoutKeysIfEnded(script.replayed()))) {
      return "the window's game is not the replay's (" + PartsThatDiffer(game, script.replayed()) +
             "):\n  window: " + StateLine(game) + "  replay: " + StateLine(script.replayed());
    }
    if (!game.ended) {
      const std::string broken = BrokenInvariant(game, game.clockRunning);
      if (!broken.empty()) return broken;
    }
    return BrokenViewInvariant(window);
  }

  void CheckNothingHappensAfterTheEnd(MainWindow& window, int programEnds) {
    QVERIFY2(programEnds >= 1, "the window did not say that the program ended");
    const Game ended = MainWindowProbe(window).CurrentGame();
    // A tick already on its way when the program ended.
    const MainWindowProbe probe(window);
    for (int tick = 0; tick < kTicksAfterTheEnd; ++tick) emit probe.Clock().ticked();
    QCOMPARE(MainWindowProbe(window).CurrentGame(), ended);
    QVERIFY(!window.isVisible());
    QVERIFY(!probe.ClockRuns());
  }

  void CompareWithReplay(const StormScript& script) {
    const std::string difference = script.DifferenceFromReplayTool(QStringLiteral(TAVRILO_REPLAY_TOOL));
    ++figures_.toolRuns;
    if (!difference.empty()) Fail(script, "the replay tool disagrees with the window: " + difference);
  }

  void NotePress(const StormAct& act, const MainWindow& window) {
    if (act.kind != StormAct::Kind::Click && act.kind != StormAct::Kind::FrameClickAtDueTick) return;
    const QWidget* control = desktop_->ControlAt(act.press);
    figures_.controlKindsPressed.insert(control == &window ? "the window"
                                                           : control->metaObject()->className());
    if (const auto* label = qobject_cast<const LabelView*>(control))
      figures_.labelsPressed.insert({label->place().role, label->place().index});
    if (const auto* bar = qobject_cast<const TickBarView*>(control)) {
      const int segment = MainWindowProbe(window).SegmentAt(bar->mapFrom(&window, act.press));
      if (segment >= 0) figures_.labelsPressed.insert({LabelRole::TickSegment, segment});
    }
  }

  void NoteFigures(const Game& game) {
    if (game.ended) return;
    const double score = Score(game);
    figures_.lowestScore = std::min(figures_.lowestScore, score);
    figures_.highestScore = std::max(figures_.highestScore, score);
    figures_.hardMode = figures_.hardMode || game.hardModeReached;
  }

  void Fail(const StormScript& script, const std::string& what) {
    const QString path = QDir::temp().filePath(QStringLiteral("tavrilo-storm-failure.events"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(script.text().data(), qint64(script.text().size()));
    QFAIL(qPrintable(QString::fromStdString(what) + QStringLiteral("\n  the game's script so far: ") + path));
  }

  void Report() const {
    QString paces;
    for (const auto& [pace, ticks] : figures_.ticksAtPace)
      paces += QStringLiteral("%1:%2 ").arg(pace).arg(ticks);
    qInfo(
        "storm: %ld acts (%ld input events through the window system, %ld fast ticks, %ld real ticks) in %ld "
        "games, %ld of them cut short; %ld script lines; replay tool run on %ld scripts",
        figures_.acts, desktop_->inputEventsDelivered(), desktop_->fastTicks(), desktop_->realTicks(),
        figures_.games, figures_.gamesCut, figures_.scriptLines, figures_.toolRuns);
    qInfo(
        "storm: ended by a cell click %ld, a frame click %ld, a move %ld, a clock scroll %ld; scores "
        "%.0f..%.0f; "
        "ticks at each pace (ms:ticks) %s",
        figures_.endedBy[int(EndedBy::CellClick)], figures_.endedBy[int(EndedBy::FrameClick)],
        figures_.endedBy[int(EndedBy::Move)], figures_.endedBy[int(EndedBy::ClockScroll)],
        figures_.lowestScore, figures_.highestScore, qPrintable(paces));
  }

  std::unique_ptr<QWidget> otherWindow_;
  std::unique_ptr<StormDesktop> desktop_;
  StormFigures figures_;
};

}  // namespace tavrilo::testing

QTEST_MAIN(tavrilo::testing::StormTest)
#include "storm_test.moc"
