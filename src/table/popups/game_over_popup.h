#pragma once

#include <array>
#include <map>

#include "animbind/new_end_game_popup_controller.h"
#include "animbind/new_end_game_popup_top_flexible_animator_controller.h"
#include "engine/canvas/layout/layout.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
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

namespace zedivi::webservice {
class Webservice;
}

namespace zedivi::table {

/// Victory or defeat, the scores, the chips and the four players.
class NewEndPopupScript final : public ComponentDisposable, public Implements<game::IGameOverPopup> {
 public:
  /// Where the players' leagues are, for the game shown.
  enum class FetchState { NotFetched = 1, Fetching = 2, Fetched = 4 };

  using TopFlexibleReceiver = animbind::NewEndGamePopupTopFlexibleAnimatorControllerReceiver;
  static constexpr std::string_view TopFlexiblePlayAnimationKey = "play";
  static constexpr std::string_view TopFlexibleResetAnimationKey = "reset";
  /// The banners' triggers by those names; a name that their graph lacks fails the build.
  static constexpr TopFlexibleReceiver::Trigger TopFlexiblePlay =
      TopFlexibleReceiver::TriggerNamed(TopFlexiblePlayAnimationKey);
  static constexpr TopFlexibleReceiver::Trigger TopFlexibleReset =
      TopFlexibleReceiver::TriggerNamed(TopFlexibleResetAnimationKey);

  void ShowGameOver(const Outcome& outcome) override;
  /// Leaves the table for the lobby, or for the Grand Slam's panel, which open on what the game was.
  void QuitClicked();
  void CancelCountdown() { countDownToken_.Cancel(); }
  void CancelNPCLoading() { npcLoadingToken_.Renew(); }
  void CancelUsersLeague() { usersLeagueRequestToken_.Renew(); }

  /// A banner's height at rest, to which both return whenever the popup goes.
  static constexpr float kTopFlexibleHeight = 68;

  /// The trophy or the broken heart above a classic result.
  Ref<Image> icon;
  /// A Grand Slam game's result: its variant's picture, its verdict and its score.
  Ref<Node> topGrandSlamContainerObject, grandSlamIconObject, grandSlamTopTextObject, grandSlamScoreTextObject;
  Ref<Image> grandSlamIconImage;
  Ref<Text> grandSlamTopText, grandSlamScoreText;
  /// Any other game's: what it earns and the chips.
  Ref<Node> topClassicContainerObject, classicTopTextObject, classicRewardObject, classicRewardChipsIconObject;
  Ref<Text> classicTopText, classicRewardText;
  /// Tinted by the result, as is the line that counts down to the lobby.
  Ref<Shape> topGrandSlamBackgroundImage, topClassicBackgroundImage, nextGameInBackgroundImage;
  Color winColor, loseColor;
  Ref<Text> ourTeamScoreText, opponentTeamScoreText;
  Ref<Node> nextGameInObject;
  Ref<Text> nextGameInText;
  /// The victory banner and the defeat banner: the one of the result shows, and unrolls when the next game is
  /// offered.
  Ref<Node> topFlexibleWinObject, topFlexibleLoseObject;
  Ref<TopFlexibleReceiver> topFlexibleWinAnimator, topFlexibleLoseAnimator;
  Ref<LayoutElement> topFlexibleWinLayoutElement, topFlexibleLoseLayoutElement;
  std::vector<Ref<Text>> playerNameTexts;
  std::vector<Ref<ui::UserAvatarExposer>> playersAvatarExposer;
  /// Each player's league, shown once the leagues are known; a computer player's is "unranked".
  std::vector<Ref<Image>> playerLeagueImages;
  std::vector<Ref<Text>> playerLeagueTexts;
  Ref<ui::KitButton> quitButton;
  Ref<Text> quitOrContinueText;
  Ref<animbind::NewEndGamePopupControllerReceiver> endGamePopupControllerReceiver;
  /// Whether the game is online, and the room to look for in the lobby afterwards.
  AbstractConfigAsset* config = &MainConfig();

 private:
  void OnDisabled() override;
  void ShowClassicTexts(const Outcome& outcome) const;
  void ShowGrandSlamTexts(const Outcome& outcome) const;
  void ShowPlayer(int slot, int seatId);
  Task<> LoadNpcAvatar(int slot, int npcId, CancellationToken token);
  Task<> CountDown(int seconds, CancellationToken token);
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
  InjectOptional<webservice::Webservice> webservice_;
  Inject<progression::GrandSlamIconRepositoryScript> grandSlamIconRepository_;
  bool isVictory_ = false, isGrandSlam_ = false, isFreeRoom_ = false;
  int variantId_ = 0;
  FetchState fetchState_ = FetchState::NotFetched;
  /// Once the countdown has shown, it stays for the game's later results.
  bool nextTimeAlreadyShown_ = false;
  std::map<int, int> uidToIndex_;
  CancellationSource countDownToken_, npcLoadingToken_, usersLeagueRequestToken_;
};

/// Brings a league's badge back to no size each time that it shows, so that it grows from nothing.
class NewEndPopupLeagueIconResetScript final : public Component {
 public:
  Ref<Node> targetRectTransform;
  Ref<LayoutElement> targetLayoutElement;

 private:
  void OnEnabled() override;
};

/// The same for a league's name, which also scales from nothing.
class NewEndPopupLeagueTextResetScript final : public Component {
 public:
  Ref<Node> targetRectTransform;

 private:
  void OnEnabled() override;
};

/// The same for the line that counts down to the lobby.
class NewEndPopupNextGameResetScript final : public Component {
 public:
  Ref<Node> targetRectTransform;
  Ref<LayoutElement> targetLayoutElement;

 private:
  void OnEnabled() override;
};

NewEndPopupScript& BuildGameOverPopup(Node& parent);

}  // namespace zedivi::table
