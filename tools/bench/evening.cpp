#include <benchmark/benchmark.h>

#include "bench/heap.h"
#include "drive/commands.h"
#include "standin/stand_in.h"

// An evening of online play in one process: game after game at the stand-in's tables, the stand-in's call log and the
// player's log cleared after each, as a long session leaves them.

namespace zedivi {
namespace {

double ResidentMiB() { return bench::ResidentBytes() / (1 << 20); }
double HeapMiB() { return bench::HeapBytes() / (1 << 20); }
double AnonymousMiB() { return bench::StatusBytes("RssAnon") / (1 << 20); }

void OnlineEvening(benchmark::State& state) {
  SetLogPrinted(false);
  drive::Driver driver({.online = true});
  drive::Commands commands(driver);
  driver.StandIn().Command("player tutorialsSeen [1,2,6]");
  driver.Start();
  const auto game = [&] {
    for (const char* line : {"goto table zedivi", "play"}) {
      const Json answer = commands.Run(line);
      if (answer["ok"] != Json(true)) throw std::runtime_error(line + (": " + answer.Dump()));
    }
    // Test equipment, which the readings leave out: the stand-in's log of calls, the log, and the silent speaker's
    // record of the sounds played, which a sound device does not keep.
    driver.StandIn().ForgetCalls();
    driver.TakeLog();
    bench::Forget(driver.GetHost().silentSpeaker.played);
  };
  const int games = static_cast<int>(state.range());
  double residentAfterFive = 0, anonymousAfterFive = 0, heapAfterFive = 0;
  for (auto _ : state) {
    for (int played = 1; played <= games; ++played) {
      game();
      // One line a game, so that a long run shows its course.
      fmt::print(stderr, "game {}: {:.1f} MiB resident, of which {:.1f} anonymous; {:.1f} MiB of heap\n", played,
                 ResidentMiB(), AnonymousMiB(), HeapMiB());
      if (played == 5) {
        residentAfterFive = ResidentMiB();
        anonymousAfterFive = AnonymousMiB();
        heapAfterFive = HeapMiB();
      }
    }
  }
  state.counters["resident_after_5_MiB"] = residentAfterFive;
  state.counters["resident_growth_MiB"] = ResidentMiB() - residentAfterFive;
  state.counters["anonymous_resident_growth_MiB"] = AnonymousMiB() - anonymousAfterFive;
  state.counters["heap_after_5_MiB"] = heapAfterFive;
  state.counters["heap_growth_MiB"] = HeapMiB() - heapAfterFive;
  state.counters["virtual_minutes"] = UnscaledTime().count() / 60;
}
BENCHMARK(OnlineEvening)->Arg(75)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zedivi
