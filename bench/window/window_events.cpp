// Each event through the real main window on the offscreen platform, with
// the repaint it causes: the event goes to the native window, the game runs,
// the window takes the game's controls over, and the dirty part of the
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

#include "bench/bench_games.h"
#include "tests/support/paint_counter.h"
#include "ui/main/frame_view.h"
#include "ui/main/label_view.h"
#include "ui/main/main_window.h"
#include "ui/main/tick_bar_view.h"
#include "window_rig.h"

namespace tavrilo::bench {
namespace {

using testing::PaintCounter;

constexpr int kCensusEvents = 64;

bool IsTickSegment(int n) { return n >= kFirstTickBarLabel && n <= kLastTickBarLabel; }

bool IsCellLabel(int n) {
  return n >= CellLabelNumber(0, 0) && n <= CellLabelNumber(kShownColumns - 1, kShownRows - 1);
}

struct LabelSnapshot {
  std::array<LabelControl, kHighestLabelNumber + 1> shown;
  std::array<QRegion, kHighestLabelNumber + 1> uncovered;
  std::array<int, kHighestLabelNumber + 1> paints{};
  std::array<LabelControl, kTickSegments> tickBarShown;
  QRegion tickBarUncovered;
  int tickBarPaints = 0;
  int framePaints = 0;
};

LabelSnapshot Snapshot(const MainWindow& window, const PaintCounter& paints) {
  LabelSnapshot snapshot;
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    if (IsTickSegment(n)) continue;
    snapshot.shown[n] = window.label(n).shown();
    snapshot.uncovered[n] = window.label(n).visibleRegion();
    snapshot.paints[n] = paints.paints(window.label(n));
  }
  for (int i = 0; i < kTickSegments; ++i) snapshot.tickBarShown[i] = window.tickBar().segment(i);
  snapshot.tickBarUncovered = window.tickBar().visibleRegion();
  snapshot.tickBarPaints = paints.paints(window.tickBar());
  snapshot.framePaints = paints.paints(window.frame());
  return snapshot;
}

void WatchPaints(PaintCounter& paints, MainWindow& window) {
  for (int n = 1; n <= kHighestLabelNumber; ++n) {
    if (!IsTickSegment(n)) paints.Watch(window.label(n));
  }
  paints.Watch(window.tickBar());
  paints.Watch(window.frame());
}

struct Census {
  int changed = 0;
  int repainted = 0;
  int cellsRepainted = 0;
  int needlessRepaints = 0;
  int framePaints = 0;

  void Add(const LabelSnapshot& before, const LabelSnapshot& after) {
    for (int n = 1; n <= kHighestLabelNumber; ++n) {
      if (IsTickSegment(n)) continue;
      const bool labelChanged = after.shown[n] != before.shown[n];
      const bool uncoveredChanged = after.uncovered[n] != before.uncovered[n];
      const bool labelPainted = after.paints[n] != before.paints[n];
      changed += labelChanged ? 1 : 0;
      repainted += labelPainted ? 1 : 0;
      cellsRepainted += labelPainted && IsCellLabel(n) ? 1 : 0;
      needlessRepaints += labelPainted && !labelChanged && !uncoveredChanged ? 1 : 0;
    }
    const bool barChanged = after.tickBarShown != before.tickBarShown;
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

// Counts what the event changes and repaints over a few untimed rounds,
// then times it. rig prepares the game for the next event, as cheaply as
// the core's benchmarks do. The first event, which also shows what rigging
// the game changed at the start, is left out of the count.
template <typename Rig, typename Event>
void RunEvent(benchmark::State& state, Game game, Rig rig, Event event) {
  MainWindow window(std::move(game));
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
  if (window.game().ended) state.SkipWithError("an End cell ended the game");
  Report(state, census);
}

void ClickFrame(MainWindow& window) { Click(window.frame(), FrameSurfacePoint()); }

void ClickBottomCell(MainWindow& window, int column) {
  LabelView& cell = window.label(CellLabelNumber(column, 0));
  Click(cell, cell.rect().center());
}

void Tick(MainWindow& window) { emit ClockOf(window).ticked(); }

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
        column = (column + 1) % kShownColumns;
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
        column = (column + 1) % kShownColumns;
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
  constexpr std::int16_t kLastTickBeforeScroll = 7;
  RunEvent(
      state, PlayingGame(),
      [](MainWindow& w) {
        KeepNextScrollHarmless(GameOf(w));
        GameOf(w).state.TickCount = kLastTickBeforeScroll;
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
