#include <benchmark/benchmark.h>
#include <time.h>
#include <algorithm>

#include <thread>
#include <vector>

#include "bench/heap.h"
#include "drive/driver.h"
#include "drive/table_player.h"
#include "engine/canvas/draw/painter.h"
#include "engine/core/block_cache.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"

// The real scenes, offline and without a window.

namespace zedivi {
namespace {

struct OfflineGame {
  OfflineGame() {
    SetLogPrinted(false);
    driver.Start();
    player.Wait("ZediviTile");
  }

  void Load(int scene) {
    Scenes().LoadNow(scene);
    player.Frames(60);
    driver.TakeLog();
  }

  drive::Driver driver;
  drive::Player& player = driver.GetPlayer();
};

struct Census {
  double nodes = 0;
  double components = 0;
};

void Count(const Node& node, Census& census) {
  census.nodes += 1;
  census.components += static_cast<double>(node.Components().size());
  for (const auto& child : node.Children()) Count(*child, census);
}

/// It includes freeing the scene before. The counters are what the scene holds once built.
void BuildScene(benchmark::State& state, int scene) {
  OfflineGame game;
  for (auto _ : state) {
    Scenes().LoadNow(scene);
    state.PauseTiming();
    game.player.Frames(10);
    state.ResumeTiming();
  }
  Census census;
  if (const Node* root = Scenes().Root()) Count(*root, census);
  state.counters["nodes"] = census.nodes;
  state.counters["components"] = census.components;
}
BENCHMARK_CAPTURE(BuildScene, Lobby, Const::LevelLobby)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BuildScene, Table, Const::LevelInGame)->Unit(benchmark::kMillisecond)->Iterations(30);

void LobbyTableLobbyTrips(benchmark::State& state) {
  OfflineGame game;
  const auto trip = [&] {
    game.Load(Const::LevelInGame);
    game.Load(Const::LevelLobby);
  };
  // Timed as the game runs them, the engine keeping its freed blocks for its next requests.
  trip();
  for (auto _ : state) trip();
  // The heap's growth over as many trips again, measured with the C library's own counts: the blocks that the engine
  // keeps are in use for it, though nothing holds them, and which of them go back to it changes from trip to trip.
  // What the lobby holds after a given trip moves by up to a kilobyte either way from one trip to the next (a save in
  // flight, a queue's first block), so the growth is read over ten spans of as many trips, one after the other: their
  // median, the least and the most, and the first span alone.
  KeepFreedBlocks(false);
  // The silent speaker's record of the sounds played is test equipment, which a sound device does not keep: each
  // reading starts without it.
  const auto inUse = [&game] {
    bench::Forget(game.driver.GetHost().silentSpeaker.played);
    return bench::HeapBytes();
  };
  trip();
  std::vector<double> growth;
  for (double before = inUse(); growth.size() < 10;) {
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) trip();
    const double after = inUse();
    growth.push_back(after - before);
    before = after;
  }
  state.counters["heap_growth_first_span_bytes"] = growth.front();
  std::ranges::sort(growth);
  state.counters["heap_growth_bytes"] = (growth[4] + growth[5]) / 2;
  state.counters["heap_growth_least_bytes"] = growth.front();
  state.counters["heap_growth_most_bytes"] = growth.back();
  KeepFreedBlocks(true);
}
BENCHMARK(LobbyTableLobbyTrips)->Unit(benchmark::kMillisecond)->Iterations(50);

/// The main thread's processor time, which leaves out the time that other programs on the machine take from it.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Logic, layout and meshes, from the start button to the first question, by the clock and in processor time.
/// Pictures are decoded by the texture cache's own thread, which a frame does not wait for; here frames follow one
/// another with no pause, so stand-ins show for more frames than in a window.
void FrameDuringADeal(benchmark::State& state) {
  OfflineGame game;
  MainConfig().SetInt("OfflineGameRoomType", 2);
  std::vector<double> frames, processor;
  // The triangles are gathered and never filled.
  Renderer renderer(false);
  for (auto _ : state) {
    game.Load(Const::LevelInGame);
    // The table's first second in a window, in which the pictures are prepared.
    Painter(renderer).PaintIfStale();
    std::this_thread::sleep_for(1s);
    game.player.Tap("Play");
    Painter(renderer).PaintIfStale();
    while (drive::TablePlayer::Answers().empty()) {
      const auto start = std::chrono::steady_clock::now();
      const double startTime = ThreadMilliseconds();
      game.player.Frames(1);
      Painter(renderer).PaintIfStale();
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      processor.push_back(ThreadMilliseconds() - startTime);
    }
  }
  std::ranges::sort(frames);
  std::ranges::sort(processor);
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["cpu_median_ms"] = processor[processor.size() / 2];
  state.counters["cpu_p99_ms"] = processor[processor.size() * 99 / 100];
}
BENCHMARK(FrameDuringADeal)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The counter is in seconds of play for each second of work.
void WholeGame(benchmark::State& state) {
  OfflineGame game;
  const Seconds start = UnscaledTime();
  for (auto _ : state) {
    game.Load(Const::LevelInGame);
    drive::TablePlayer(game.player).PlayGame();
  }
  state.counters["times_real_time"] = benchmark::Counter((UnscaledTime() - start).count(), benchmark::Counter::kIsRate);
  state.counters["minutes_a_game"] = (UnscaledTime() - start).count() / 60 / static_cast<double>(state.iterations());
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zedivi
