#pragma once

#include <array>
#include <map>

#include "animbind/new_end_game_popup_controller.h"
#include "animbind/new_end_game_popup_top_flexible_animator_controller.h"
#include "foundation/session/persistent_data.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/providers.h"
#include "game/quit_game_provider.h"
#include "game/views/popup_views.h"
#include "progression/grand_slam_repositories.h"
#include "progression/league.h"
#include "progression/leagues/league_repo.h"
#include "ui/kit.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/sprite_repositories.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// Victory or defeat, the scores, the chips and the four players.
class NewEndPopupScript final : public Component, public Implements<game::IGameOverPopup> {
 public:
  /// Where the players' leagues are, for the game shown.
  enum class FetchState { NotFetched = 1, Fetching = 2, Fetched = 4 };

  void ShowGameOver(const Outcome& outcome) override;
  /// A won game's prize, or a lost paid game's buy-in.
  bool MovedChips() const;
  void QuitClicked();
  /// For the next game at the same table.
  void Close();
  void CancelCountdown() { StopAllRoutines(); }

  Ref<Image> banner, icon;
  Ref<Text> verdictText, classicTopText, classicRewardText, ourTeamScoreText, opponentTeamScoreText, nextGameInText;
  Ref<Node> classicRewardChipsIconObject;
  /// Unrolls `classicTopText` when the next game is offered.
  Ref<animbind::NewEndGamePopupTopFlexibleAnimatorControllerReceiver> topFlexibleAnimator;
  std::vector<Ref<Text>> playerNameTexts;
  std::vector<Ref<ui::UserAvatarExposer>> playersAvatarExposer;
  /// Each player's league, shown once the leagues are known; a computer player's is "unranked".
  std::vector<Ref<Image>> playerLeagueImages;
  std::vector<Ref<Text>> playerLeagueTexts;
  Ref<ui::KitButton> quitButton, againButton;
  Ref<animbind::NewEndGamePopupControllerReceiver> endGamePopupControllerReceiver;

 private:
  void ShowClassicTexts() const;
  void ShowGrandSlamTexts() const;
  void ShowPlayer(int slot, int seatId);
  Task<> LoadNpcAvatar(int slot, int npcId);
  Task<> CountDown(int seconds);
  Task<> RequestUsersLeague(std::vector<int> uids, CancellationToken token);
  void ShowLeague(int slot, users::LeagueId league);

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::NPCRepoScript> npcRepoScript_;
  Inject<PersistentData> persistentData_;
  Inject<game::IQuitGameProvider> quitGameProvider_;
  Inject<game::IAllPlayerUidProvider> allPlayerUidProvider_;
  Inject<SoundManagerScript> soundManager_;
  Inject<progression::LeagueRepoScript> leagueRepoScript_;
  /// Only where the game can be online.
  InjectOptional<progression::IUsersLeagueService> webservice_;
  Inject<progression::GrandSlamIconRepositoryScript> grandSlamIconRepository_;
  Outcome outcome_;
  FetchState fetchState_ = FetchState::NotFetched;
  std::map<int, int> uidToIndex_;
  CancellationSource usersLeagueRequest_;
};

NewEndPopupScript& BuildGameOverPopup(Node& parent);

}  // namespace zedivi::table
