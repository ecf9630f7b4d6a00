#include "progression/leagues/install_leagues.h"

#include "engine/core/time.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/lobby_contracts.h"
#include "progression/achievement_repository.h"
#include "progression/grand_slam_repositories.h"
#include "progression/leaderboard.h"
#include "progression/leagues/league_calls.h"
#include "progression/leagues/leagues_controller.h"
#include "ui/chips_amount_animator.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "web/client.h"

namespace zedivi::progression {
namespace {

/// The season, as the lobby's start describes it.
struct LeagueStartSection {
  InitLobbyLeagueConfig lg;

  void Fields(auto& field) { field("lg", lg); }
};

}  // namespace

void InstallLeagues(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  web::AddCalls<LeagueCalls>(root);
  auto& repo = root.Add<LeagueRepoScript>();
  repo.LoadArt();
  context.BindInstance(repo);
  // The achievements' texts and pictures, for whichever screen shows one.
  auto& achievements = root.Add<AchievementRepositoryScript>();
  achievements.LoadArt();
  context.BindInstance(achievements);
  // The Grand Slam's pictures and colours, for its rooms.
  AddGrandSlamRepositories(root);
  auto& leaderboard = root.Add<LeaderboardScript>();
  context.BindInstance(leaderboard);
  BuildLeaguesScreen(host);
  LeaguesInstaller::InstallBindings(context);

  auto& start = context.Resolve<ILobbyStart>();
  leaderboard.reinitLobby.Connect(leaderboard, [&start] { start.Restart(); });
  leaderboard.resultUnavailable.Connect(leaderboard, [&start] { start.AnnouncementOver(); });
  leaderboard.chipsBalanceChanged.Connect(leaderboard, [&context](int balance) {
    MainConfig().SetInt(PersistentData::NbChipsKey, balance);
    context.Resolve<ui::IChipsBalance>().SetChipsAmount(balance);
  });
  context.Resolve<ILobbyAnnouncementStream>().Subscribe(leaderboard, [&leaderboard](LobbyAnnouncement announcement) {
    if (announcement == LobbyAnnouncement::LeagueResult) leaderboard.RequestLeagueResult(users::LeagueId::None);
  });

  // The burger's entry, which shows once the lobby's start tells of a season.
  host.AddMenuRow({ui::kLeaguesRow, ui::icons::kTrophy, "BURGER_MENU_LEAGUES", ui::RowShown::Online});
}

}  // namespace zedivi::progression
