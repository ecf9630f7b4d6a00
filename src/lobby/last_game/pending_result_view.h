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
  void SetInfos(const PendingGameResultPlayer& player);

  Ref<ui::UserAvatarExposer> avatar;
  Ref<Image> leagueIcon, noLeagueIcon;
  Ref<Text> nameTxt, noLeagueNameText, leagueTxt;
  Ref<users::NPCRepoScript> npcRepo;

 private:
  void MyInitialize() override;
  void SetAiPlayer(int npc);
  Task<> SetAvatarNPCAsync(int npc);
  void UpdateInfo(const users::UserInformationPtr& userInfo);
  void SetName(const std::string& name);
  bool Shows(const std::string& uid) const { return userInformation_ && userInformation_->UId == uid; }

  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  Inject<progression::LeagueRepoScript> leagueRepo_;
  users::UserInformationPtr userInformation_;
};

class PendingGameResultViewScript final : public Component {
 public:
  void Show(const std::string& myUid);
  void Hide() { GetNode().SetActive(false); }
  void WinContinueClickedHandler() const { onWinContinueClicked.Invoke(); }
  void LoseContinuerClickedHandler() const { onLoseContinueClicked.Invoke(); }

  Ref<PendingGameResultModel> pendingGameResultModel;
  Event<> onWinContinueClicked, onLoseContinueClicked;
  Ref<Graphic> backImg;
  Color backColorWin, backColorLose;
  Ref<Text> headerDescTxt, grandSlamTitleTxt, resultDescTxt, ourTeamTxt, theirTeamTxt, chipsTxt;
  /// The player's team, then the other.
  std::array<Ref<PendingGameResultLeagueUser>, 4> users;
  Ref<Node> winDesc, winFreeDesc, loseDesc, grandSlamDesc, winBtn, loseBtn;
};

/// Fills "PendingResult", an inactive node that holds the view's place. Either of its two buttons is named "Continue".
PendingGameResultViewScript& BuildPendingResult(Node& root, PendingGameResultModel& model);

}  // namespace zedivi::lobby
