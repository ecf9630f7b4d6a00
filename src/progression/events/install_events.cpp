#include "app/lobby_parts.h"
#include "engine/core/log.h"
#include "foundation/session/persistent_data.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "progression/competition_strip.h"
#include "progression/events/event_screens.h"
#include "progression/leaderboard.h"
#include "shell/skin/assets_manager.h"
#include "signin/account/support.h"
#include "signin/facebook/facebook_wrapper.h"
#include "ui/icons.h"

namespace zedivi::app {

using namespace progression;

namespace {

/// An event's result, through the run's one way to the social network.
class EventResultShare final : public Lifetime, public Implements<IEventResultShare> {
 public:
  bool CanShare() const override { return signin::FacebookStatus::CreateFacebookStatus().IsLoggedIn; }
  void ShareEventReward(int reward, std::string uid, int64_t eventId, int rank, int users) override {
    auto& facebook = Global<signin::FacebookWrapperAPI>();
    const std::string story = facebook.EventReward(reward, uid, eventId, rank, users);
    facebook.FBGraphObject(signin::FacebookWrapperAPI::PARTICIPATE_IN,
                           {{signin::FacebookWrapperAPI::PARAM_EVENT, story}},
                           {*this, [](const signin::FacebookAPIResult& result, const signin::FacebookStatus&) {
                              LogDebug("Result facebook share event result: {0}", result.Text);
                            }});
  }
};

}  // namespace

void AddEvents(LobbyParts& parts) {
  Container& context = parts.root.Context();
  EventScreens screens = BuildEventScreens(*parts.host);
  context.Bind<EventResultShare>();
  auto& leaderboard = context.Resolve<LeaderboardScript>();
  auto& strip = context.Resolve<InfoEventAndLeagueScript>();
  auto& logic = *parts.logic;

  // The two screens' help buttons open the help's section on events.
  const auto help = [&context](const std::string& section) {
    context.Resolve<signin::SupportService>().ShowFAQSection(section);
  };
  screens.leaderboard.toInfo.Connect(screens.leaderboard, help);
  screens.result.toInfo.Connect(screens.result, help);
  logic.SendGameEventInformation.Connect(leaderboard, &LeaderboardScript::ReceiveGameEventInformation);
  logic.SendGameEventInformation.Connect(screens.leaderboard, &EventLeaderboardEntryScript::ReceiveEventInformation);
  logic.SendGameEventInformation.Connect(screens.gift, &GiftEventEntryScript::ReceiveEventGiftInformation);
  logic.SendGameEventInformation.Connect(strip, &InfoEventAndLeagueScript::ReceiveEventInformation);

  // The start's announcements: the last event's result, then the running event's gift.
  logic.OnEventResult.Connect(leaderboard, &LeaderboardScript::RequestEventResult);
  Node& result = screens.result.panel.GetNode();
  screens.result.requestGoHomeEvent.Connect(logic, [&result, &logic] {
    result.SetActive(false);
    logic.NextState(false);
  });
  screens.result.rewardReceived.Connect(leaderboard, [&context](int reward) {
    auto& chips = context.Resolve<lobby::ChipsAmountController>();
    const int balance = chips.ChipsAmount() + reward;
    MainConfig().SetInt(PersistentData::NbChipsKey, balance);
    chips.SetChipsAmount(balance);
  });
  // The gift is one of the navigation's screens, which the start's turn shows.
  Node& gift = *screens.gift.screen.Canvas();
  parts.navigation->EventGiftCanvas = screens.gift.screen;
  logic.GoToEventGiftEvt.Connect(*parts.navigation, &lobby::NavigationScript::ToEventGift);
  screens.gift.InformGiftEventClose.Connect(logic, [&gift, &logic] {
    gift.SetActive(false);
    logic.NextState(false);
  });
  screens.gift.LobbyMenuTopEvent.Connect(*parts.navigation, &lobby::NavigationScript::ShowMenuTop);
  leaderboard.resetSkin.Connect(
      leaderboard, [&context] { context.Resolve<shell::IAssetsManager>().SetCurrentSkinInformation(1, true); });

  // The ways to the running event's leaderboard: the strip, the burger's entry while an event runs, the links.
  auto& board = screens.leaderboard;
  strip.onGoToEvent.Connect(board, &EventLeaderboardEntryScript::Open);
  Button& entry =
      parts.host->AddMenuRow({"Event", ui::icons::kTrophy, "BURGER_MENU_ZEDIVI_TOUR", ui::RowShown::Online}).button;
  entry.GetNode().SetActive(false);
  logic.SendGameEventInformation.Connect(board, [&entry](const GameEventInformation& info) {
    entry.GetNode().SetActive(info.Id != GameEventInformation::UNKNOWN_EVENT_ID);
  });
  entry.onClick.Connect(board, &EventLeaderboardEntryScript::Open);
  auto& links = context.Resolve<lobby::DeeplinkManagerScript>();
  links.showEventPrizes.Connect(board, &EventLeaderboardEntryScript::Open);
}

}  // namespace zedivi::app
