#pragma once

#include <array>
#include <optional>

#include "engine/core/function.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "progression/leaderboard.h"
#include "progression/leagues/league_repo.h"
#include "progression/leagues/leagues_state_machine.h"
#include "progression/leagues/leagues_view.h"

namespace zedivi::progression {

/// Which page of the leagues screen to open.
enum class LeagueUIDisplayRequest { MyGroup = 0, Friends = 1, Top100 = 2, Result = 3 };

/// Whether the leagues screen wants the spinner over everything.
struct LeaguesSpinnerInfo {
  bool Show = false;
};

struct IRequestShowLeagueUISetter {
  virtual ~IRequestShowLeagueUISetter() = default;
  virtual void RequestLeagueUI(LeagueUIDisplayRequest request) = 0;
};

/// The leagues screen: its three tabs and the result of a period, each opened, changed and closed by a slide, then
/// filled once the leaderboard service has answered.
class LeaguesUIController final : public AbstractController,
                                  public ILeaguesUI,
                                  public ILeaguesConfigReceiver,
                                  public IRequestShowLeagueUISetter,
                                  public virtual IObservable<LeaguesSpinnerInfo> {
 public:
  LeaguesUIController();

  void ReceiveLeague(const League& league) override;
  void ReceiveLeagueResult(const League& league) override;
  void LeagueRequestFailed() override;
  void ReceiveLeaguesConfig(const LeagueConfig& lc) override;
  void RequestLeagueUI(LeagueUIDisplayRequest request) override;
  rx_detail::Source Untyped() const override { return spinnerInfo_.Untyped(); }

  LeaguesMenuState CurrentState() const { return stateMachine_.CurrentState(); }

  /// The player's entry of a leaderboard, or an empty one of theirs.
  RankedUser GetLocalUserOrDefault(const League& league) const;
  std::string GetSubTitleResult(const League& league) const;
  std::string GetSubDescResult(const League& league) const;

 private:
  void InitializeController() override;
  /// Builds the screen at its first opening, and wires it.
  CanvasLeaguesScript& Canvas();
  void WireCanvas(CanvasLeaguesScript& canvas);
  /// The season's league buttons and badge.
  void ShowLeaguesConfig(CanvasLeaguesScript& canvas, const LeagueConfig& lc);
  void OnState(LeaguesMenuState state);
  void Fire(LeaguesMenuEvent machineEvent) { stateMachine_.HandleTransitionEvent(machineEvent); }
  void ResetAll();
  void SetButtonTop100();
  void ShowSpinner(bool show);
  std::optional<TweenSequence> GetAnimation(LeaguesMenuState state);
  /// Fades the header out, has `callback` write its texts, and fades it in.
  void UpdateTitleSubTitleSequence(const Action& callback, Seconds duration);
  void SetTitleAndSubTitle(LeaguesMenuState state);
  /// The league whose top shows for the player's own league: the lowest offered when the player has none.
  users::LeagueId OwnTop100League() const;
  /// Whether the service holds that page's leaderboard fresh, which is then stored here.
  bool FreshMyGroup();
  bool FreshFriends();
  bool FreshTop100();

  void InitMyGroup();
  void InitFriends();
  void InitTop100();
  void InitResultList();
  void InitList(const League& league, LeaguesRankedUserListItemScroll& scroll, LeaguesRankedUserListManager& manager,
                LeaguesRankedUserItemExposer& exposer, LeaguesRankedUserPermanentExposer& permanentExposer);

  Inject<LeaguesCanvas> canvas_;
  Inject<LeaderboardScript> leaderboardScript_;
  Inject<LeagueRepoScript> leagueRepoScript_;
  Inject<AbstractConfigAsset> config_;
  /// The lobby's choice of variants, and its flow: the closing may show the Zedivi rooms, and move the flow on.
  Inject<ILobbyRooms> gameModeScript_;
  Inject<ILobbyStart> lobbyLogicScript_;

  Subject<LeaguesSpinnerInfo> spinnerInfo_;
  LeagueStateMachine stateMachine_;
  std::optional<LeagueConfig> leagueConfig_;
  std::optional<League> myGroupLeague_, friendLeague_, resultLeague_;
  users::LeagueId top100Current_ = users::LeagueId::Bronze;
  std::array<std::optional<League>, LeaderboardScript::kSlots> top100League_;
  bool spinnerVisible_ = false;
  bool setZediviToShow_ = false;
  bool setNextLobbyLogic_ = false;
  Lifetime animation_, title_;
  /// Each writes one page's title and subtitle.
  const Action setTitleSubTitleMyGroup, setTitleSubTitleFriends, setTitleSubTitleTop100, setTitleSubTitleResult;
};

struct LeaguesInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::progression
