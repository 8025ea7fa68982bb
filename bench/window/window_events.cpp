// Each event through the real main window on the offscreen platform, with
// the repaint it causes: the event goes to the native window, the game runs,
// the window paints the game's scene, and the dirty part of the
// window is painted into the backing store and flushed before the next
// event. Counters tell how many labels each event changed and repainted,
// and how many repainted needlessly: neither their look nor the part of
// them left uncovered by their neighbours had changed. Paints are counted
// by an event filter on the labels and the frame, only while the census
// runs, so that the timed events go through the window alone. The tick bar,
// one widget for its seven segments, counts as one label.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRegion>
#include <array>
#include <vector>

#include "bench/games/bench_games.h"
#include "tests/support/main_window_probe.h"
#include "tests/support/paint_counter.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/tick_bar_view.h"
#include "window_rig.h"

namespace tavrilo::bench {
namespace {

using testing::MainWindowProbe;
using testing::PaintCounter;

constexpr int kCensusEvents = 64;

struct LabelSnapshot {
  std::vector<LabelShows> shown;
  std::vector<QRegion> uncovered;
  std::vector<int> paints;
  std::vector<bool> isCell;
  int tickSegmentsShown = 0;
  QRegion tickBarUncovered;
  int tickBarPaints = 0;
  int framePaints = 0;
};

LabelSnapshot Snapshot(const MainWindow& window, const PaintCounter& paints) {
  const MainWindowProbe probe(window);
  LabelSnapshot snapshot;
  for (const LabelView* label : probe.Labels()) {
    snapshot.shown.push_back(label->shown());
    snapshot.uncovered.push_back(label->visibleRegion());
    snapshot.paints.push_back(paints.paints(*label));
    snapshot.isCell.push_back(label->place().role == LabelRole::Cell);
  }
  snapshot.tickSegmentsShown = probe.TickBar().segmentsShown();
  snapshot.tickBarUncovered = probe.TickBar().visibleRegion();
  snapshot.tickBarPaints = paints.paints(probe.TickBar());
  snapshot.framePaints = paints.paints(probe.Frame());
  return snapshot;
}

void WatchPaints(PaintCounter& paints, MainWindow& window) {
  const MainWindowProbe probe(window);
  for (LabelView* label : probe.Labels()) paints.Watch(*label);
  paints.Watch(probe.TickBar());
  paints.Watch(probe.Frame());
}

struct Census {
  int changed = 0;
  int repainted = 0;
  int cellsRepainted = 0;
  int needlessRepaints = 0;
  int framePaints = 0;

  void Add(const LabelSnapshot& before, const LabelSnapshot& after) {
    for (std::size_t n = 0; n < after.shown.size(); ++n) {
      const bool labelChanged = after.shown[n] != before.shown[n];
      const bool uncoveredChanged = after.uncovered[n] != before.uncovered[n];
      const bool labelPainted = after.paints[n] != before.paints[n];
      changed += labelChanged ? 1 : 0;
      repainted += labelPainted ? 1 : 0;
      cellsRepainted += labelPainted && after.isCell[n] ? 1 : 0;
      needlessRepaints += labelPainted && !labelChanged && !uncoveredChanged ? 1 : 0;
    }
    const bool barChanged = after.tickSegmentsShown != before.tickSegmentsShown;
    const bool barPainted = after.tickBarPaints != before.tickBarPaints;
    changed += barChanged ? 1 : 0;
    repainted += barPainted ? 1 : 0;
    needlessRepaints +=
        barPainted && !barChanged && after.tickBarUncovered == before.tickBarUncovered ? 1 : 0;
    framePaints += after.framePaints - before.framePaints;
  }
};

void Report(benchmark::State& state, const Census& census) {
  const auto perEvent = [](int total) { return static_cast<double>(total) / kCensusEvents; };
  state.counters["labels_changed"] = perEvent(census.changed);
  state.counters["labels_repainted"] = perEvent(census.repainted);
  state.counters["cells_repainted"] = perEvent(census.cellsRepainted);
  state.counters["needless_repaints"] = perEvent(census.needlessRepaints);
  state.counters["frame_repaints"] = perEvent(census.framePaints);
}

// The controls the events go to, found once per benchmark before it starts
// so that no search of the window's children is timed.
struct EventControls {
  FrameView* frame = nullptr;
  GameClock* clock = nullptr;
  std::array<LabelView*, kColumns> bottomCells{};
};
EventControls controls;

void FindControls(const MainWindow& window) {
  const MainWindowProbe probe(window);
  controls.frame = &probe.Frame();
  controls.clock = &probe.Clock();
  for (int col = 0; col < kColumns; ++col) controls.bottomCells[col] = &probe.Cell(col, 0);
}

// Counts what the event changes and repaints over a few untimed rounds,
// then times it. rig prepares the game for the next event, as cheaply as
// the core's benchmarks do. The first event, which also shows what rigging
// the game changed at the start, is left out of the count.
template <typename Rig, typename Event>
void RunEvent(benchmark::State& state, Game game, Rig rig, Event event) {
  MainWindow window(std::move(game));
  FindControls(window);
  ShowAndPaint(window);
  rig(window);
  event(window);
  RepaintNow();
  Census census;
  {
    PaintCounter paints;
    WatchPaints(paints, window);
    for (int i = 0; i < kCensusEvents; ++i) {
      rig(window);
      const LabelSnapshot before = Snapshot(window, paints);
      event(window);
      RepaintNow();
      census.Add(before, Snapshot(window, paints));
    }
  }
  for (auto _ : state) {
    rig(window);
    event(window);
    RepaintNow();
  }
  if (MainWindowProbe(window).CurrentGame().ended) state.SkipWithError("an End cell ended the game");
  Report(state, census);
}

void ClickFrame(MainWindow&) { Click(*controls.frame, FrameSurfacePoint()); }

void ClickBottomCell(MainWindow&, int column) {
  LabelView& cell = *controls.bottomCells[column];
  Click(cell, cell.rect().center());
}

void Tick(MainWindow&) { emit controls.clock->ticked(); }

void BM_Scroll(benchmark::State& state) {
  RunEvent(
      state, PlayingGame(), [](MainWindow& w) { KeepNextScrollHarmless(GameOf(w)); }, ClickFrame);
}
BENCHMARK(BM_Scroll);

// Only the score and the level numbers change; no cell label repaints.
void BM_ScrollNothingChanged(benchmark::State& state) {
  RunEvent(
      state, PlayingGame(), [](MainWindow& w) { MakeBoardUniform(GameOf(w)); }, ClickFrame);
}
BENCHMARK(BM_ScrollNothingChanged);

// A press and its release of the Right key.
void BM_Move(benchmark::State& state) {
  RunEvent(
      state, PlayingGame(), [](MainWindow& w) { KeepBottomRowHarmless(GameOf(w)); },
      [](MainWindow& w) { PressAndRelease(w, Qt::Key_Right); });
}
BENCHMARK(BM_Move);

// In play a click only chooses the column the next scroll applies.
void BM_BottomCellClick(benchmark::State& state) {
  int column = 0;
  RunEvent(
      state, PlayingGame(), [](MainWindow&) {},
      [&column](MainWindow& w) {
        ClickBottomCell(w, column);
        column = (column + 1) % kColumns;
      });
}
BENCHMARK(BM_BottomCellClick);

void BM_FirstBottomCellClick(benchmark::State& state) {
  int column = kCursorColumn;
  RunEvent(
      state, PlayingGame(),
      [&column](MainWindow& w) {
        KeepBottomRowHarmless(GameOf(w));
        UndoSelection(GameOf(w), column);
        column = (column + 1) % kColumns;
      },
      [&column](MainWindow& w) { ClickBottomCell(w, column); });
}
BENCHMARK(BM_FirstBottomCellClick);

// Seven of eight ticks take a segment off the tick bar; the eighth scrolls
// and shows the whole bar again.
void BM_ClockTick(benchmark::State& state) {
  RunEvent(
      state, PlayingGame(), [](MainWindow& w) { KeepNextScrollHarmless(GameOf(w)); }, Tick);
}
BENCHMARK(BM_ClockTick);

void BM_ClockTickThatScrolls(benchmark::State& state) {
  constexpr int kLastTickBeforeScroll = 7;
  RunEvent(
      state, PlayingGame(),
      [](MainWindow& w) {
        KeepNextScrollHarmless(GameOf(w));
        GameOf(w).ticks = kLastTickBeforeScroll;
      },
      Tick);
}
BENCHMARK(BM_ClockTickThatScrolls);

}  // namespace
}  // namespace tavrilo::bench

int main(int argc, char** argv) {
  // Set before Qt reads it, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
