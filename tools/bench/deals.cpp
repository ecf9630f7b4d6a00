// Deals played out each second through the offline messenger, and what the heap gains meanwhile.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "selfplay/selfplay.h"

namespace {

using namespace zedivi;
using protocol::GameVariant;

// Large blocks that the C library maps on their own are absent from uordblks, so hblkhd is added.
double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void PlayGames(benchmark::State& state, GameVariant variant) {
  SetLogPrinted(false);
  selfplay::SelfPlay table(variant, 1);
  // These games come before both readings, so what the first fifty allocate and keep is not
  // counted as growth.
  for (int game = 0; game < 50; ++game) table.PlayGame();
  const int64_t dealsBefore = table.Deals();
  const double heapBefore = HeapInUse();

  for (auto _ : state) table.PlayGame();

  const double growth = HeapInUse() - heapBefore;
  // The rate divides by the elapsed time: 300 deals over 2 seconds read as 150.
  state.counters["deals"] = {static_cast<double>(table.Deals() - dealsBefore), benchmark::Counter::kIsRate};
  state.counters["heap_growth_bytes"] = growth;
}

BENCHMARK_CAPTURE(PlayGames, Zedivi, GameVariant::Zedivi)->MinTime(2);
BENCHMARK_CAPTURE(PlayGames, Coinche, GameVariant::Coinche)->MinTime(2);

}  // namespace
