#include "progression/events/install_events.h"

#include "engine/core/time.h"
#include "foundation/session/persistent_data.h"
#include "foundation/session/skin_choice.h"
#include "foundation/streams/lobby_contracts.h"
#include "progression/competition_entry.h"
#include "progression/competition_strip.h"
#include "progression/events/event_calls.h"
#include "progression/events/event_screens.h"
#include "progression/leaderboard.h"
#include "ui/chips_amount_animator.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "web/client.h"

namespace zedivi::progression {
namespace {

/// The running event, as the lobby's start describes it.
struct EventStartSection {
  GameEventInformation e;

  void Fields(auto& field) { field("e", e); }
};

}  // namespace

void InstallEvents(ui::ScreenHost& host) {
  Container& context = host.Root().Context();
  web::AddCalls<EventCalls>(host.Root());
  EventScreens screens = BuildEventScreens(host);
  auto& leaderboard = context.Resolve<LeaderboardScript>();
  auto& strip = context.Resolve<InfoEventAndLeagueScript>();
  auto& start = context.Resolve<ILobbyStart>();

  // The running event, of each start's answer.
  auto& board = screens.leaderboard;
  context.BindInstance(board);
  AddEventOrGrandSlamRow(host);
  context.Resolve<IInitLobbyAnswerStream>().Subscribe(
      leaderboard, [&leaderboard, &board, &gift = screens.gift, &strip](const LobbyStartAnswer& answer) {
        GameEventInformation info = answer.Read<EventStartSection>().e;
        info.Init(static_cast<float>(UnscaledTime().count()));
        leaderboard.ReceiveGameEventInformation(info);
        board.ReceiveEventInformation(info);
        gift.ReceiveEventGiftInformation(info);
        strip.ReceiveEventInformation(info);
      });

  // The start's announcements: the last event's result, then the running event's gift, which the navigation shows.
  context.Resolve<ILobbyAnnouncementStream>().Subscribe(leaderboard, [&leaderboard](LobbyAnnouncement announcement) {
    if (announcement == LobbyAnnouncement::EventResult) leaderboard.RequestEventResult();
  });
  context.BindInstance(screens.gift);
  Node& result = screens.result.panel.GetNode();
  screens.result.requestGoHomeEvent.Connect(screens.result, [&result, &start] {
    result.SetActive(false);
    start.AnnouncementOver();
  });
  Node& gift = *screens.gift.screen.Canvas();
  screens.gift.InformGiftEventClose.Connect(screens.gift, [&gift, &start] {
    gift.SetActive(false);
    start.AnnouncementOver();
  });
  screens.gift.LobbyMenuTopEvent.Connect(screens.gift, [&host](bool shown) { host.ShowTopBar(shown); });
  leaderboard.resetSkin.Connect(leaderboard,
                                [&context] { context.Resolve<ISkinChoice>().SetCurrentSkinInformation(1, true); });

  // The ways to the running event's leaderboard: the strip and the links; the burger's entry opens it through the
  // top menu while an event runs.
  strip.onGoToEvent.Connect(board, &EventLeaderboardEntryScript::Open);
  for (const char* word : {"events", "event-prizes"}) {
    host.Link(word).Connect(board, [&board](const std::string&) { board.Open(); });
  }
}

}  // namespace zedivi::progression
