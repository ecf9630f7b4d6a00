/*
 * Declares the result popup and the player slot it uses four times. BuildPendingResult assigns the
 * public references, and Show reads them along with the model, so building must come first. The
 * slot keeps the current person's record and uses it to pick out the updates that concern it,
 * while the popup itself passes clicks on as events.
 */
#pragma once

#include <array>

#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "lobby/last_game/pending_result_model.h"
#include "progression/leagues/league_repo.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/sprite_repositories.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

namespace zedivi::lobby {

/// One of the four players. It follows a person's later changes of name and picture.
class PendingGameResultLeagueUser final : public ComponentDisposable {
 public:
  // Can be called again for another player: it replaces the name and picture, and switches between
  // the ranked and unranked layouts.
  void SetInfos(const PendingGameResultPlayer& player);

  // The references up to npcRepo are used without a test, so they must be set before SetInfos.
  Ref<ui::UserAvatarExposer> avatar;
  Ref<Image> leagueIcon, noLeagueIcon;
  Ref<Text> nameTxt, noLeagueNameText, leagueTxt;
  Ref<users::NPCRepoScript> npcRepo;

 private:
  void MyInitialize() override;
  void SetAiPlayer(int npc);
  Task<> SetAvatarNPCAsync(int npc);
  void UpdateInfo(const users::UserInformationPtr& userInfo);
  void UpdateAvatar(const users::AvatarSpriteInfo& spriteInfo);
  void SetName(const std::string& name);
  // False while no person is held, which is also the case for a computer player.
  bool Shows(const std::string& uid) const { return userInformation_ && userInformation_->UId == uid; }

  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  Inject<progression::LeagueRepoScript> leagueRepo_;
  // The person shown, or empty for a computer player. It decides which stream updates are applied.
  users::UserInformationPtr userInformation_;
};

class PendingGameResultViewScript final : public Component {
 public:
  // Localization keys, not display text. Show and its helpers choose among them by win, grand
  // slam, score and boost, then fill in placeholders such as %SCORE%.
  static constexpr char HeaderTitleGrandSlamWin[] = "PENDING_GAME_RESULT_POPUP_RESULT_GRAND_SLAM_WIN";
  static constexpr char HeaderTitleGrandSlamLose[] = "PENDING_GAME_RESULT_POPUP_RESULT_GRAND_SLAM_LOSE";
  static constexpr char HeaderDescGrandSlamWin[] = "PENDING_GAME_RESULT_POPUP_HEADER_GRAND_SLAM_WIN_TEXT";
  static constexpr char HeaderDescGrandSlamLose[] = "PENDING_GAME_RESULT_POPUP_HEADER_GRAND_SLAM_LOSE_TEXT";
  static constexpr char HeaderDescWinKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_WIN_TEXT";
  static constexpr char HeaderDescWinWithBoostKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_WIN_BOOST_TEXT";
  static constexpr char HeaderDescLoseKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_LOSE_TEXT";
  static constexpr char HeaderDescLoseWithBoostKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_LOSE_BOOST_TEXT";
  static constexpr char HeaderDescWinFreeKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_WIN_FREE_TEXT";
  static constexpr char HeaderDescLoseFreeKey[] = "PENDING_GAME_RESULT_POPUP_HEADER_LOSE_FREE_TEXT";
  static constexpr char ResultDescWinKey[] = "PENDING_GAME_RESULT_POPUP_TEXT_WIN";
  static constexpr char ResultDescLoseKey[] = "PENDING_GAME_RESULT_POPUP_TEXT_LOSE";
  static constexpr char ScoreUsKey[] = "PENDING_GAME_RESULT_POPUP_TEAM_SCORE_US";
  static constexpr char ScoreThemKey[] = "PENDING_GAME_RESULT_POPUP_TEAM_SCORE_THEM";

  // Takes the user's id to decide which team is "us" and whether the game was won.
  void Show(const std::string& myUid);
  // Only deactivates the node. The texts stay until the next Show rewrites them.
  void Hide() { GetNode().SetActive(false); }
  void WinContinueClickedHandler() const { onWinContinueClicked.Invoke(); }
  void LoseContinuerClickedHandler() const { onLoseContinueClicked.Invoke(); }

  // Must be set before Show, which dereferences it at once.
  Ref<PendingGameResultModel> pendingGameResultModel;
  Event<> onWinContinueClicked, onLoseContinueClicked;
  Ref<Graphic> backImg;
  Color backColorWin, backColorLose;
  Ref<Text> headerDescTxt, grandSlamTitleTxt, resultDescTxt, ourTeamTxt, theirTeamTxt, chipsTxt;
  /// The player's team, then the other.
  std::array<Ref<PendingGameResultLeagueUser>, 4> users;
  // Switched by Show: at most one of the four descriptions is active, and exactly one of the
  // buttons.
  Ref<Node> winDesc, winFreeDesc, loseDesc, grandSlamDesc, winBtn, loseBtn;
};

/// Fills "PendingResult", an inactive node that holds the view's place. Either of its two buttons is named "Continue".
PendingGameResultViewScript& BuildPendingResult(Node& root, PendingGameResultModel& model);

}  // namespace zedivi::lobby
