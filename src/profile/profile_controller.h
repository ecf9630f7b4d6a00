#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/contracts/network_services.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/di/late.h"
#include "foundation/config/config_asset.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/sound/sound_preferences.h"
#include "foundation/streams/controller.h"
#include "profile/profile_history.h"
#include "profile/profile_state_machine.h"
#include "profile/profile_view.h"
#include "progression/league.h"
#include "social/friend_online/friend_online.h"
#include "ui/popups/popup_manager.h"
#include "users/avatars/users_avatar_service.h"
#include "users/friends_service.h"
#include "users/profile_services.h"
#include "users/settings.h"
#include "users/users_information_service.h"

namespace zedivi::signin {
struct IActiveLoginsService;
struct IChangeLoginController;
struct IDeleteAccountController;
struct IPartnerButtonVisibilityService;
class ShareApplicationOnFacebookScript;
}  // namespace zedivi::signin

namespace zedivi::profile {

/// The progress of one awaited answer.
enum class DataStatus { NotSend = 0, Waiting = 1, Receive = 2 };

/// A profile screen's states, for whoever needs to know whether a profile is open.
struct IPlayerProfileStateStream : virtual IObservable<PlayerProfileState> {};

/// What every profile screen shares: taking the requests meant for it, loading the player's data, filling the
/// statistics, sliding in and out, the spinner, and removing a friend.
class PlayerProfileAbstractController : public AbstractController, public virtual IPlayerProfileStateStream {
 public:
  static constexpr char ProfileId[] = "PROFILE_USER_ID";
  static constexpr char PopupRemoveFriend[] = "POPUP_REMOVE_FRIEND_TEXT";

  /// Ends the loading, the lists and the removal that run, and forgets the player shown.
  void Dispose() override;
  rx_detail::Source Untyped() const override { return stateMachine.Untyped(); }
  PlayerProfileState CurrentState() const { return stateMachine.CurrentState(); }

  Task<> RequestRemoveFriend(users::UserInformationPtr friendToRemove);
  void UpdatePlayerName(const std::string& name);
  void ShowSpinner(bool show);
  static void SetStats(StatsExposer& exposer, const users::ProfileStats& stats, int32_t endTime);

 protected:
  void InitializeController() override;
  virtual PlayerProfileScript& playerProfileScript() = 0;
  virtual bool CheckIfShowProfile(const users::PlayerProfileShowParameters& parameters) = 0;
  virtual void SetActionButtons() = 0;
  virtual std::optional<TweenSequence> GetAnimationScreen(PlayerProfileState state) = 0;
  virtual void RemoveFriendConfirm(const users::RemoveFriendConfirmed& confirmed) = 0;

  void Raise(PlayerProfileEvent machineEvent) { stateMachine.HandleTransitionEvent(machineEvent); }
  /// Connects the buttons that every profile's view has: the player's own at the start, another's once it is built.
  void WireView(PlayerProfileScript& view);
  void HideAllScreens();

  Inject<AbstractConfigAsset> config;
  Inject<users::IPlayerProfileSetter> playerProfileSetter;
  Inject<users::IPlayerProfileServices> playerProfileServices;
  Inject<users::IWantToShowPlayerProfileStream> wantToShowPlayerProfileStream;
  Inject<users::IFriendsService> friendService;
  Inject<progression::ILeagueSeasonStatsService> seasonStats_;
  Inject<users::IHistoricalStatsService> historicalStats_;
  Inject<users::IUsersAvatarService> usersAvatarService;
  Inject<users::IUsersInformationService> usersInformationService;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteUpdateStream;
  Inject<users::IPlayerProfileShowSpinnerSetter> playerProfileShowSpinnerSetter;
  Inject<ui::IPopupManager> popupManager;
  Inject<users::IRemoveFriendsRequestService> removeFriendsRequestService;
  Inject<IObservable<users::RemoveFriendConfirmed>> removeFriendConfirmedStream;
  Inject<ProfileHistoryPanel> canvasProfileHistory;

  users::UserInformationPtr currentPlayerShown;
  std::optional<users::PlayerProfile> currentProfile;
  std::string uidWantToShow;
  users::ProfileScreenRequest stateWantToShow = users::ProfileScreenRequest::Stats;
  DataStatus status = DataStatus::NotSend, statusSeason = DataStatus::NotSend, statusHistory = DataStatus::NotSend;
  users::ProfileStats historyStats, seasonStats;
  std::vector<progression::LeagueHistory> seasonHistory, leagueHistory;
  int32_t endSeason = 0;
  bool spinnerVisible = false;
  PlayerProfileStateMachine stateMachine;

 private:
  void OnState(PlayerProfileState state);
  Task<> RequestStatsAndProfileData(std::string uid, CancellationToken token);
  /// The read's answer, or false, logged and told, when it throws: only a cancel goes through.
  Task<bool> Guarded(const char* error, Task<bool> read);
  Task<bool> ReceiveUserProfile(std::string uid, CancellationToken token);
  Task<bool> ReceiveCurrentSeasonStats(std::string uid, CancellationToken token);
  Task<bool> ReceiveHistoricalStats(std::string uid, CancellationToken token);
  bool Failed(const char* message);
  void CheckStatsAndProfileReceived();
  void UpdateUserAvatar(const users::AvatarSpriteInfoPtr& info);

  /// The slide of the state that the machine is in.
  Lifetime animation_;
};

/// The player's own profile: its five tabs, their lists, the nickname and the options.
class PlayerProfileCurrentPlayerController final : public PlayerProfileAbstractController {
 public:
  static constexpr char EditNicknamePlayerPrefKeyFormat[] = "NameEditedOnce-{0}";
  static constexpr char PopupEditNicknameTooShortErrorTextKey[] = "POPUP_EDIT_NICKNAME_TOO_SHORT_ERROR_TEXT";
  static constexpr char PopupEditNicknameTooShortErrorTextMinCharToken[] = "%MIN_NICKNAME_CHAR_COUNT%";
  static constexpr char PopupEditNicknameTooLongErrorTextKey[] = "POPUP_EDIT_NICKNAME_TOO_LONG_ERROR_TEXT";
  static constexpr char PopupEditNicknameTooLongErrorTextMaxCharToken[] = "%MAX_NICKNAME_CHAR_COUNT%";
  static constexpr char AndroidUrl[] = "OtherGamesAndroidUrl";

 private:
  void InitializeController() override;
  PlayerProfileScript& playerProfileScript() override { return *Own().playerProfileScript; }
  bool CheckIfShowProfile(const users::PlayerProfileShowParameters& parameters) override;
  void SetActionButtons() override;
  std::optional<TweenSequence> GetAnimationScreen(PlayerProfileState state) override;
  void RemoveFriendConfirm(const users::RemoveFriendConfirmed& confirmed) override;

  /// Builds the view at the first need, and wires it.
  PlayerCurrentProfileScript& Own();
  void OnState(PlayerProfileState state);
  void PlaceList(int tab, MenuPosition position);
  /// The history's graph: in as its list arrives, out as its tab is left.
  void ShowTransactionHistory(bool shown);
  void RequestList(int tab);
  Task<> RequestFriendsAsync();
  Task<> PopulateFriendsList();
  void ShowTrophies();
  Task<> PopulateTransactionList();
  void EditNicknameHandler();
  /// The first edit is explained: the field opens once the explanation has gone.
  Task<> EditOnceInformed();
  void EditNickname();
  Task<> SendNewNickname(std::string newNickname);
  void ResetPlayerNickname();
  void BindOptions();
  /// Shows the consent button while the advertising network says that the player's consent applies.
  void InitConsentButton();
  Task<> ShowSpinnerConsent(CancellationToken token);

  Inject<OwnProfilePanel> currentPlayerProfileScript_;
  Ref<PlayerCurrentProfileScript> own_;
  /// The transactions' list, which the view gives once it is built.
  Inject<Late<PlayerProfileTransactionList>> currentTransactionList_;
  Inject<shop::IGetTransactionHistoryAnswerStream> getTransactionHistoryAnswerStream_;
  Inject<users::IGetUserAchievementsAnswerStream> getUserAchievementsAnswerStream_;
  Inject<IUpdateSoundEffectsPreferenceController> updateSoundEffectsPreferenceStream_;
  Inject<IUpdateMusicPreferenceController> updateMusicPreferenceStream_;
  Inject<users::IUpdateSoundEffectsPreferenceSetter> updateSoundEffectsPreferenceSetter_;
  Inject<users::IUpdateMusicPreferenceSetter> updateMusicPreferenceSetter_;
  InjectOptional<users::IAcceptFriendOnlineNotificationProvider> acceptFriendOnlineNotificationProvider_;
  InjectOptional<users::IAcceptFriendOnlineNotificationStream> acceptFriendOnlineNotificationStream_;
  /// Whether the server announces friends coming online to this account; where it is absent, the option stays hidden.
  InjectOptional<social::IIsActiveProvider> isActiveProvider_;
  Inject<signin::IChangeLoginController> changeLoginController_;
  Inject<users::IRequestUserAchievementsSetter> requestUserAchievementsSetter_;
  Inject<shop::IRequestTransactionHistorySetter> requestTransactionHistorySetter_;
  Inject<signin::IDeleteAccountController> deleteAccountController_;
  Inject<signin::IActiveLoginsService> activeLoginsService_;
  Inject<signin::IPartnerButtonVisibilityService> partnerButtonVisibilityService_;
  InjectOptional<signin::ShareApplicationOnFacebookScript> shareApplicationOnFacebookScript_;
  Inject<ads::initialization::IAdInitializationService> adInitializationService_;
  /// Where the scene starts the ads.
  InjectOptional<IObservable<ads::wrapper::AdInitializedInfo>> adInitializedInfoStream_;

  std::vector<users::UserInformationPtr> friendsList_;
  std::vector<users::GetUserAchievementsItem> userTrophiesList_;
  std::vector<Ref<PlayerProfileTrophyExposer>> trophyListExposers_;
  shop::GetTransactionHistoryModel getTransactionHistoryModel_;
  DataStatus statusFriends_ = DataStatus::NotSend, statusTrophies_ = DataStatus::NotSend,
             statusTransaction_ = DataStatus::NotSend;
};

}  // namespace zedivi::profile
