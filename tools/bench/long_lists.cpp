#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "bench/heap.h"
#include "drive/driver.h"
#include "engine/canvas/input/input.h"
#include "engine/scene/scenes.h"
#include "player/sight.h"
#include "social/send_gifts/send_gifts.h"
#include "standin/stand_in.h"
#include "users/users_information_service.h"

// Long lists of the online lobby, against the stand-in: the worst frame of a screen's first opening, a frame of
// scrolling through it, and what the scrolling keeps. The frames are counted in the processor time of every thread
// of the process, the stand-in's included.

namespace zedivi {
namespace {

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MainThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double HeapInUse() { return bench::HeapBytes(); }

struct OnlineLobby {
  explicit OnlineLobby(std::initializer_list<std::string> scenario) {
    SetLogPrinted(false);
    driver.StandIn().Command("player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) driver.StandIn().Command(line);
    driver.Start();
    for (const char* button : {"Guest", "StayGuest", "Collect"}) player.Tap(button);
    player.WaitUntil("the chooser", [&] { return player.CanTap("ZediviTile"); });
    player.RunFor(2s);
    driver.TakeLog();
  }

  /// One frame, timed.
  void Frame() {
    const double start = ProcessMilliseconds(), mainStart = MainThreadMilliseconds();
    player.Frames(1);
    frames.push_back(ProcessMilliseconds() - start);
    mainFrames.push_back(MainThreadMilliseconds() - mainStart);
  }
  /// A press and release on the target, in timed frames.
  void Press(const std::string& target) {
    const std::optional<Vec2> point = drive::Sight().TapPoint(player.Wait(target));
    if (!point) throw std::runtime_error("Nothing to press at " + target);
    TheInput().Push({InputEvent::Kind::Down, *point});
    Frame();
    TheInput().Push({InputEvent::Kind::Up, *point});
    TheInput().Push({InputEvent::Kind::Leave, *point});
    Frame();
  }
  /// Timed frames until `done`, pressing "Later" whenever the push question comes first, then a second more.
  void FramesUntil(const Function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      if (frame > 60 * 60) throw std::runtime_error("The screen never showed");
      if (player.CanTap("Later")) Press("Later");
      Frame();
    }
    for (int frame = 0; frame < 60; ++frame) Frame();
  }
  static double Worst(const std::vector<double>& times) { return times.empty() ? 0 : *std::ranges::max_element(times); }
  /// The worst frame of every thread, and of the game's own thread alone (the stand-in answers on others).
  void ReportWorst(benchmark::State& state) const {
    state.counters["worst_opening_frame_ms"] = Worst(frames);
    state.counters["worst_opening_frame_main_thread_ms"] = Worst(mainFrames);
  }

  drive::Driver driver{{.online = true}};
  drive::Player& player = driver.GetPlayer();
  std::vector<double> frames, mainFrames;
};

/// The send-gifts screen's first opening with N friends, from the tap that opens it, then a scroll through every line.
void SendGiftsScreen(benchmark::State& state) {
  const auto friends = std::to_string(state.range());
  for (auto _ : state) {
    state.PauseTiming();
    OnlineLobby lobby({"gift friends " + friends, "gift daily off"});
    lobby.player.WaitUntil("the badge", [&] { return lobby.player.Sees("TopMenu/Buttons/Gift/Badge"); });
    lobby.player.Tap("TopMenu/Buttons/Gift");
    lobby.player.WaitUntil("the center", [&] { return lobby.player.CanTap("AcceptAll"); });
    lobby.player.RunFor(1s);
    KeepFreedBlocks(false);
    const double heapBefore = HeapInUse();
    state.ResumeTiming();
    lobby.Press("AcceptAll");
    lobby.FramesUntil([&] { return lobby.player.Sees("Friend 1"); });
    state.PauseTiming();
    const double heapOpened = HeapInUse();

    auto& list = *Scenes().Root()->GetAllInChildren<social::DismissSendGiftListManager>().at(0);
    const uint64_t bindsOpened = list.Binds();
    const int step = std::max<int>(1, std::ssize(list.VisibleViews()) - 1);
    std::vector<double> scrolling;
    for (int row = 0; row < list.RowCount(); row += step) {
      list.ScrollToRow(row);
      const double start = ProcessMilliseconds();
      lobby.player.Frames(1);
      scrolling.push_back(ProcessMilliseconds() - start);
    }
    list.ScrollToRow(0);
    lobby.player.RunFor(2s);
    const double heapScrolled = HeapInUse();
    // Of it, the players' records that the rows asked for, which the users' cache keeps by design.
    Scenes().Project().Resolve<users::IUsersInformationService>().UnloadAllUsersInfo();
    lobby.player.RunFor(1s);
    const double heapWithoutRecords = HeapInUse();
    KeepFreedBlocks(true);
    std::ranges::sort(scrolling);

    lobby.ReportWorst(state);
    state.counters["opening_heap_growth_kB"] = (heapOpened - heapBefore) / 1024;
    state.counters["scrolled_heap_growth_kB"] = (heapScrolled - heapOpened) / 1024;
    state.counters["scrolled_heap_growth_without_records_kB"] = (heapWithoutRecords - heapOpened) / 1024;
    state.counters["median_scrolling_frame_ms"] = scrolling.empty() ? 0 : scrolling[scrolling.size() / 2];
    state.counters["opening_binds"] = static_cast<double>(bindsOpened);
    state.counters["users_information_calls"] =
        static_cast<double>(lobby.driver.StandIn().Calls("GetUsersInformation").size());
    state.ResumeTiming();
  }
}
BENCHMARK(SendGiftsScreen)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The club's screen, which opens on the chat, with a history of N lines, from the tap on the menu's row.
void ClubChatOpening(benchmark::State& state) {
  const auto lines = std::to_string(state.range());
  for (auto _ : state) {
    state.PauseTiming();
    OnlineLobby lobby({"chat seed 42 " + lines});
    lobby.player.Tap("TopMenu/Buttons/Burger");
    lobby.player.WaitUntil("the menu", [&] { return lobby.player.CanTap("Online/Clubs"); });
    lobby.player.RunFor(1s);
    state.ResumeTiming();
    lobby.Press("Online/Clubs");
    lobby.FramesUntil([&] { return lobby.player.Sees("Clubs/TopMenu/Header/CloseButton"); });
    state.PauseTiming();
    lobby.ReportWorst(state);
    state.ResumeTiming();
  }
}
BENCHMARK(ClubChatOpening)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zedivi
