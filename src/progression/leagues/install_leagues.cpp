#include "app/lobby_parts.h"
#include "engine/core/time.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/bindings.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/rooms/game_mode.h"
#include "lobby/start/lobby_streams.h"
#include "progression/achievement_repository.h"
#include "progression/competition_strip.h"
#include "progression/grand_slam_repositories.h"
#include "progression/leaderboard.h"
#include "progression/leagues/leagues_controller.h"
#include "shell/skin/assets_manager.h"
#include "ui/icons.h"
#include "ui/widgets/spinner_top_most.h"

namespace zedivi::app {
namespace {

using namespace progression;

/// The leagues screen's requests to show, or to hide, the spinner over everything.
template <bool Shown>
class LeaguesSpinnerRequests final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override {
    return requests_->Filter([](const LeaguesSpinnerInfo& info) { return info.Show == Shown; }).AsUnit();
  }

  Inject<IObservable<LeaguesSpinnerInfo>> requests_;
};

/// The strip under the variants' choice, online only.
void AddCompetitionStrip(LobbyParts& parts) {
  Node& chooser = parts.chooser.panel->GetNode();
  auto& strip = BuildCompetitionStrip(chooser);
  strip.isSkinPrimeTime = [](int skinId) { return shell::IAssetsManager::IsSkinPrimeTime(skinId); };
  parts.chooser.panel->BecameEnabled().Subscribe(
      strip, [&strip] { strip.GetNode().SetActive(MainConfig().GetBoolean(kOnlineModeKey)); });
  auto& graph = *parts.chooser.panel->animatorReceiver;
  strip.onLeagueConfigAfterEnabled.Connect(graph, &animbind::GameModePanelControllerReceiver::LeagueInfoSet);
  strip.onEventConfigAfterEnabled.Connect(graph, &animbind::GameModePanelControllerReceiver::EventInfoSet);
  parts.chooser.events->OnBaseLayerCenteredGameModeDoneEnter.Connect(
      strip, &InfoEventAndLeagueScript::CenteredGameModeDoneHandler);
  strip.onToRestart.Connect(*parts.logic, &lobby::LobbyLogicScript::Reinit);
}

}  // namespace

void AddLeagues(LobbyParts& parts) {
  Container& context = parts.root.Context();
  LeagueInstaller::InstallBindings(context);
  auto& repo = parts.root.Add<LeagueRepoScript>();
  repo.LoadArt();
  context.BindInstance(repo);
  // The achievements' texts and pictures, for whichever screen shows one.
  auto& achievements = parts.root.Add<AchievementRepositoryScript>();
  achievements.LoadArt();
  context.BindInstance(achievements);
  // The Grand Slam's pictures and colours, for its rooms.
  AddGrandSlamRepositories(parts.root);
  auto& leaderboard = parts.root.Add<LeaderboardScript>();
  context.BindInstance(leaderboard);
  BuildLeaguesScreen(*parts.host);
  LeaguesInstaller::InstallBindings(context);
  BindStream<LeaguesSpinnerRequests<true>>(context).As<IObservable<Unit>>().WithId(ui::kShowSpinnerSource);
  BindStream<LeaguesSpinnerRequests<false>>(context).As<IObservable<Unit>>().WithId(ui::kHideSpinnerSource);

  auto& logic = *parts.logic;
  leaderboard.reinitLobby.Connect(logic, &lobby::LobbyLogicScript::Reinit);
  leaderboard.resultUnavailable.Connect(logic, [&logic] { logic.NextState(false); });
  leaderboard.chipsBalanceChanged.Connect(leaderboard, [&context](int balance) {
    MainConfig().SetInt(PersistentData::NbChipsKey, balance);
    context.Resolve<lobby::ChipsAmountController>().SetChipsAmount(balance);
  });
  logic.RequestLeagueResultEvent.Connect(leaderboard, &LeaderboardScript::RequestLeagueResult);

  // The season, as the lobby's start tells it.
  Button& entry =
      parts.host->AddMenuRow({"Leagues", ui::icons::kTrophy, "BURGER_MENU_LEAGUES", ui::RowShown::Online}).button;
  entry.GetNode().SetActive(false);
  context.Resolve<lobby::IInitLobbyAnswerStream>().Subscribe(
      leaderboard, [&context, &leaderboard, &entry](const lobby::InitLobby& answer) {
        if (answer.lg.sid < 1) return;
        leaderboard.ReceiveLeaguesConfig(LeagueConfig(answer.lg, RealTime().count()));
        context.Resolve<ICurrentUserLeagueSetter>().SetCurrentLeagueId(answer.lg.lid);
        entry.GetNode().SetActive(true);
      });

  auto& controller = context.Resolve<LeaguesUIController>();
  auto& gameMode = *parts.gameMode;
  controller.showZediviMode.Connect(gameMode, &lobby::GameModeScript::SetZediviToShowFromMode);
  controller.nextLobbyLogic.Connect(logic, [&logic] { logic.NextState(false); });
  const auto open = [&controller](LeagueUIDisplayRequest request) { controller.RequestLeagueUI(request); };
  entry.onClick.Connect(controller, [open] { open(LeagueUIDisplayRequest::Top100); });
  auto& links = context.Resolve<lobby::DeeplinkManagerScript>();
  links.showLeagues.Connect(controller, [open] { open(LeagueUIDisplayRequest::MyGroup); });
  AddCompetitionStrip(parts);
}

}  // namespace zedivi::app
