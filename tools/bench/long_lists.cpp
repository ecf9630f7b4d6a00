#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>

#include "bench/heap.h"
#include "clubs/members/members.h"
#include "drive/driver.h"
#include "engine/canvas/input/input.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/scene/scenes.h"
#include "lists/recycling_list.h"
#include "player/sight.h"
#include "social/message_center/message_center.h"
#include "social/send_gifts/send_gifts.h"
#include "standin/stand_in.h"
#include "users/users_information_service.h"

// Long lists of the online lobby, against the stand-in: the worst frame of a screen's first opening, a frame of
// scrolling through it, and what the scrolling keeps. The frames are counted in the processor time of every thread
// of the process, and again without the stand-in's serving, which runs on the game's thread. The heap is read in a
// second opening of its own, since reading it as the C library counts it stops the engine's cache of freed blocks.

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

/// The processor time of every thread but for the stand-in's serving, which a real server does elsewhere: the
/// client's own work.
double ClientMilliseconds(const standin::StandIn& standIn) {
  return ProcessMilliseconds() - std::chrono::duration<double, std::milli>(standIn.ServingTime()).count();
}

struct OnlineLobby {
  explicit OnlineLobby(const std::vector<std::string>& scenario) {
    SetLogPrinted(false);
    driver.StandIn().CountServingTime();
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
    const double start = ProcessMilliseconds(), mainStart = MainThreadMilliseconds(),
                 clientStart = ClientMilliseconds(driver.StandIn());
    player.Frames(1);
    frames.push_back(ProcessMilliseconds() - start);
    mainFrames.push_back(MainThreadMilliseconds() - mainStart);
    clientFrames.push_back(ClientMilliseconds(driver.StandIn()) - clientStart);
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
  /// The worst frame of every thread, of the game's own thread alone, and of every thread without the stand-in's
  /// serving, which runs on the game's thread.
  void ReportWorst(benchmark::State& state) const {
    state.counters["worst_opening_frame_ms"] = Worst(frames);
    state.counters["worst_opening_frame_main_thread_ms"] = Worst(mainFrames);
    state.counters["worst_opening_frame_client_ms"] = Worst(clientFrames);
  }

  drive::Driver driver{{.online = true}};
  drive::Player& player = driver.GetPlayer();
  std::vector<double> frames, mainFrames, clientFrames;
};

/// The screen's longest list in sight, scrolled through every row, a frame at each window's worth, then back to the
/// top: the client's times of the frames, sorted.
std::vector<double> ScrollThrough(drive::Player& player, const standin::StandIn& standIn, const std::string& dragged) {
  std::vector<double> times;
  // The move that a frame shows is timed with it: a recycling list binds the rows it brings into sight as it moves,
  // where a scroll view's content follows in the frame.
  const auto timedFrame = [&](const Function<void()>& move = {}) {
    const double start = ClientMilliseconds(standIn);
    if (move) move();
    player.Frames(1);
    times.push_back(ClientMilliseconds(standIn) - start);
  };
  if (!dragged.empty()) {
    // A list without a scroll view, dragged a window's worth at a time to one end and back, until what it shows
    // stays the same.
    Node& window = player.Wait(dragged);
    const float height = window.Size().y * 0.8f;
    for (const float direction : {1.f, -1.f}) {
      std::vector<std::string> shown;
      for (int stale = 0; stale < 3;) {
        const std::optional<Vec2> point = drive::Sight().TapPoint(window);
        if (!point) throw std::runtime_error("Nothing to drag at " + dragged);
        constexpr int kSteps = 6;
        TheInput().Push({InputEvent::Kind::Down, *point});
        for (int step = 1; step <= kSteps; ++step) {
          TheInput().Push({InputEvent::Kind::Move, *point + Vec2{0, direction * height * step / kSteps}});
          timedFrame();
        }
        TheInput().Push({InputEvent::Kind::Up, *point + Vec2{0, direction * height}});
        timedFrame();
        std::vector<std::string> now;
        for (const auto& seen : player.Screen()) {
          if (seen.path.find(dragged) != std::string::npos && !seen.text.empty()) now.push_back(seen.text);
        }
        stale = now == shown ? stale + 1 : 0;
        shown = std::move(now);
      }
    }
    player.RunFor(2s);
    std::ranges::sort(times);
    return times;
  }
  lists::RecyclingList* recycling = nullptr;
  ScrollView* scroll = nullptr;
  // Any other scroll view runs down, or only across, as the gifts' strip.
  const auto along = [](const ScrollView& view) { return view.vertical ? 1 : 0; };
  const auto length = [&](const ScrollView& view) {
    return view.content->Size()[along(view)] - view.Viewport().Size()[along(view)];
  };
  for (ScrollView* view : Scenes().Root()->GetAllInChildren<ScrollView>()) {
    if (!view->GetNode().IsActiveInHierarchy()) continue;
    // A recycling list runs down or across alike.
    if (auto* list = dynamic_cast<lists::RecyclingList*>(view)) {
      if (!recycling || list->RowCount() > recycling->RowCount()) recycling = list;
    } else if ((view->vertical || view->horizontal) && (!scroll || length(*view) > length(*scroll))) {
      scroll = view;
    }
  }
  if (recycling && recycling->RowCount() > 1) {
    const int step = std::max<int>(1, std::ssize(recycling->VisibleViews()) - 1);
    for (int row = 0; row < recycling->RowCount(); row += step) {
      timedFrame([&] { recycling->ScrollToRow(row); });
    }
    recycling->ScrollToRow(0);
  } else if (scroll && length(*scroll) > 0) {
    const int axis = along(*scroll);
    const int steps = static_cast<int>(std::ceil(length(*scroll) / (0.9 * scroll->Viewport().Size()[axis])));
    // From the start: the top of a list down, the left of one across.
    const auto to = [&](float fraction) {
      axis == 1 ? scroll->SetVerticalPosition(1 - fraction) : scroll->SetHorizontalPosition(fraction);
    };
    for (int step = 1; step <= steps; ++step) {
      timedFrame([&] { to(static_cast<float>(step) / static_cast<float>(steps)); });
    }
    to(0);
  } else {
    throw std::runtime_error("No list to scroll");
  }
  player.RunFor(2s);
  std::ranges::sort(times);
  return times;
}

/// A list's first opening, from the tap that opens it, then a scroll through every row; what the heap keeps of each.
struct ListOpening {
  std::vector<std::string> scenario;
  /// Untimed: up to the screen from which the tap opens the list.
  Function<void(OnlineLobby&)> reach;
  std::string tap;
  Function<bool(drive::Player&)> shown;
  /// The list to drag through, where it has no scroll view.
  std::string dragged;
};

void MeasureListOpening(benchmark::State& state, const ListOpening& opening) {
  for (auto _ : state) {
    state.PauseTiming();
    // The frames, as the game runs them, the engine handing out the blocks that it kept.
    std::vector<double> scrolling;
    {
      OnlineLobby lobby(opening.scenario);
      opening.reach(lobby);
      lobby.player.RunFor(1s);
      state.ResumeTiming();
      lobby.Press(opening.tap);
      lobby.FramesUntil([&] { return opening.shown(lobby.player); });
      state.PauseTiming();
      scrolling = ScrollThrough(lobby.player, lobby.driver.StandIn(), opening.dragged);
      lobby.ReportWorst(state);
    }

    // What the heap keeps, from the same opening again, on the C library's own counts: the engine keeps no freed block
    // and hands out none meanwhile.
    OnlineLobby lobby(opening.scenario);
    opening.reach(lobby);
    lobby.player.RunFor(1s);
    // The stand-in's log of calls and the silent speaker's record of the sounds played are test equipment: each reading
    // of the heap starts without them.
    size_t usersCalls = 0;
    const auto heapInUse = [&] {
      usersCalls += lobby.driver.StandIn().Calls("GetUsersInformation").size();
      lobby.driver.StandIn().ForgetCalls();
      bench::Forget(lobby.driver.GetHost().silentSpeaker.played);
      return HeapInUse();
    };
    KeepFreedBlocks(false);
    const double heapBefore = heapInUse();
    lobby.Press(opening.tap);
    lobby.FramesUntil([&] { return opening.shown(lobby.player); });
    const double heapOpened = heapInUse();
    ScrollThrough(lobby.player, lobby.driver.StandIn(), opening.dragged);
    const double heapScrolled = heapInUse();
    // The rows' players' records come 100 a second, and what waits for them goes as they come.
    lobby.player.RunFor(60s);
    const double heapSettled = heapInUse();
    // Of it, the players' records that the rows asked for, which the users' cache keeps by design.
    Scenes().Project().Resolve<users::IUsersInformationService>().UnloadAllUsersInfo();
    lobby.player.RunFor(1s);
    const double heapWithoutRecords = heapInUse();
    KeepFreedBlocks(true);

    state.counters["opening_heap_growth_kB"] = (heapOpened - heapBefore) / 1024;
    state.counters["scrolled_heap_growth_kB"] = (heapScrolled - heapOpened) / 1024;
    state.counters["scrolled_heap_growth_a_minute_later_kB"] = (heapSettled - heapOpened) / 1024;
    state.counters["scrolled_heap_growth_without_records_kB"] = (heapWithoutRecords - heapOpened) / 1024;
    state.counters["median_scrolling_frame_ms"] = scrolling[scrolling.size() / 2];
    state.counters["worst_scrolling_frame_ms"] = scrolling.back();
    state.counters["scrolling_frames"] = static_cast<double>(scrolling.size());
    state.counters["users_information_calls"] = static_cast<double>(usersCalls);
    state.ResumeTiming();
  }
}

void OpenClubs(drive::Player& player) {
  player.Tap("TopMenu/Buttons/Burger");
  player.Tap("Online/Clubs");
  player.Wait("Clubs/TopMenu/Header/CloseButton");
}

/// The members that the list holds: the models of a list of moved views, or the rows laid out by a recycling one.
template <class List>
int MembersIn(const List& list) {
  if constexpr (requires { list.Count(); }) {
    return list.Count();
  } else {
    return list.RowCount();
  }
}

/// The send-gifts screen's first opening with N friends, from the tap that opens it.
void SendGiftsScreen(benchmark::State& state) {
  const auto friends = std::to_string(state.range());
  uint64_t bindsOpened = 0;
  MeasureListOpening(state,
                     {.scenario = {"gift friends " + friends, "gift daily off"},
                      .reach =
                          [](OnlineLobby& lobby) {
                            drive::Player& player = lobby.player;
                            player.WaitUntil("the badge", [&] { return player.Sees("TopMenu/Buttons/Gift/Badge"); });
                            player.Tap("TopMenu/Buttons/Gift");
                            player.WaitUntil("the center", [&] { return player.CanTap("AcceptAll"); });
                          },
                      .tap = "AcceptAll",
                      .shown =
                          [&](drive::Player& player) {
                            if (!player.Sees("Friend 1")) return false;
                            bindsOpened =
                                Scenes().Root()->GetAllInChildren<social::DismissSendGiftListManager>().at(0)->Binds();
                            return true;
                          }});
  state.counters["opening_binds"] = static_cast<double>(bindsOpened);
}
BENCHMARK(SendGiftsScreen)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The message center's gifts with N mystery gifts, from the tap on the top menu's gift.
void GiftsList(benchmark::State& state) {
  std::vector<std::string> scenario{"gift daily off", "gift wheel off"};
  for (int gift = 0; gift < state.range(); ++gift) scenario.push_back("gift mystery 1001");
  const int rows = static_cast<int>(state.range());
  MeasureListOpening(state, {.scenario = scenario,
                             .reach =
                                 [](OnlineLobby& lobby) {
                                   lobby.player.WaitUntil(
                                       "the badge", [&] { return lobby.player.Sees("TopMenu/Buttons/Gift/Badge"); });
                                 },
                             .tap = "TopMenu/Buttons/Gift",
                             .shown =
                                 [rows](drive::Player&) {
                                   const auto lists = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>();
                                   return !lists.empty() && lists.front()->Count() >= rows;
                                 }});
}
BENCHMARK(GiftsList)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The club's members, N more than the club had, from the tap on the club's tab.
void ClubMembers(benchmark::State& state) {
  const int rows = static_cast<int>(state.range());
  MeasureListOpening(state, {.scenario = {"club fill " + std::to_string(rows)},
                             .reach = [](OnlineLobby& lobby) { OpenClubs(lobby.player); },
                             .tap = "Clubs/TopMenu/Tabs/MembersButton",
                             .shown =
                                 [rows](drive::Player&) {
                                   const auto lists =
                                       Scenes().Root()->GetAllInChildren<clubs::MyClubMembersListManager>();
                                   return !lists.empty() && MembersIn(*lists.front()) >= rows;
                                 }});
}
BENCHMARK(ClubMembers)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The invitations of N clubs to a player in none, from the tap on the clubs' screen.
void ClubInvitations(benchmark::State& state) {
  MeasureListOpening(state, {.scenario = {"club newcomers 0 member"},
                             .reach =
                                 [invitations = std::to_string(state.range())](OnlineLobby& lobby) {
                                   // Sent once the player is connected to the clubs' chat.
                                   lobby.driver.StandIn().Command("requests invitations " + invitations);
                                   OpenClubs(lobby.player);
                                   lobby.player.Wait("RecuitClubButton/Badge/Count");
                                 },
                             .tap = "RecuitClubButton",
                             .shown = [](drive::Player& player) { return player.Sees("RecruitRequest/Title"); }});
}
BENCHMARK(ClubInvitations)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The clubs' ranking of N clubs and the player's, from the tap on the clubs' screen.
void TopClubs(benchmark::State& state) {
  MeasureListOpening(
      state, {.scenario = {"club newcomers 42 member", "requests top " + std::to_string(state.range()) + " 3600"},
              .reach = [](OnlineLobby& lobby) { OpenClubs(lobby.player); },
              .tap = "LeaderboardButton",
              .shown = [](drive::Player& player) { return player.Sees("ClubTop/Name"); }});
}
BENCHMARK(TopClubs)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The club's screen, which opens on the chat, with a history of N lines, from the tap on the menu's row.
void ClubChatOpening(benchmark::State& state) {
  MeasureListOpening(state,
                     {.scenario = {"chat seed 42 " + std::to_string(state.range())},
                      .reach =
                          [](OnlineLobby& lobby) {
                            drive::Player& player = lobby.player;
                            player.Tap("TopMenu/Buttons/Burger");
                            player.WaitUntil("the menu", [&] { return player.CanTap("Online/Clubs"); });
                          },
                      .tap = "Online/Clubs",
                      .shown = [](drive::Player& player) { return player.Sees("Clubs/TopMenu/Header/CloseButton"); },
                      .dragged = "Feed/Messages"});
}
BENCHMARK(ClubChatOpening)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zedivi
