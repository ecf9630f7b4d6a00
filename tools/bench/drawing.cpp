#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "drive/driver.h"
#include "drive/table_player.h"
#include "engine/canvas/draw/painter.h"
#include "engine/canvas/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/const.h"

// Drawing the table's pictures, as the window draws them.

namespace zedivi {
namespace {

/// From the start button to the first question, each frame drawn in full by the renderer of the window: the frames
/// that changed something visible, by the clock, at the size given, with the number of threads given (0: as many as
/// the renderer takes). Pictures are decoded by the texture cache's own thread, as in a window, after a second at the
/// table to prepare them.
void DrawingDuringADeal(benchmark::State& state) {
  const PictureSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  SetLogPrinted(false);
  drive::Driver driver({.seed = 7, .size = size});
  driver.Start();
  drive::Player& player = driver.GetPlayer();
  player.Wait("ZediviTile");
  MainConfig().SetInt("OfflineGameRoomType", 2);
  Renderer renderer(true, static_cast<int>(state.range(2)));
  std::vector<double> frames;
  for (auto _ : state) {
    Scenes().LoadNow(Const::LevelInGame);
    player.Frames(60);
    driver.TakeLog();
    Painter(renderer).PaintIfStale();
    std::this_thread::sleep_for(1s);
    player.Tap("Play");
    Painter(renderer).PaintIfStale();
    while (drive::TablePlayer::Answers().empty()) {
      player.Frames(1);
      const auto start = std::chrono::steady_clock::now();
      if (!Painter(renderer).PaintIfStale()) continue;
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(frames);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(DrawingDuringADeal)
    ->ArgNames({"width", "height", "threads"})
    ->Args({1280, 720, 0})
    ->Args({2400, 1080, 0})
    ->Args({2400, 1080, 1})
    ->Args({2400, 1080, 2})
    ->Args({2400, 1080, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace zedivi
