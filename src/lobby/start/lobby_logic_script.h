#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/lobby/lobby_contracts.h"
#include "ads/lobby/stop_ads.h"
#include "engine/rx/subject.h"
#include "foundation/components/component_disposable.h"
#include "foundation/components/events.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "foundation/session/persistent_data.h"
#include "game/connection/room_scripts.h"
#include "lobby/lobby_services.h"
#include "lobby/start/launch_prompts.h"
#include "lobby/start/lobby_streams.h"
#include "lobby/start/missions.h"
#include "progression/grand_slam/grand_slam_contracts.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "progression/leaderboard.h"
#include "progression/leagues/league_repo.h"
#include "shell/lobby_loading_text.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap_initialized.h"
#include "shop/incentive/shop_incentive.h"
#include "signin/change_login.h"
#include "social/friend_online/friend_online.h"
#include "social/friend_online/friend_online_toast.h"
#include "social/invitations/game_invitation_data.h"
#include "ui/popups/popup_config.h"
#include "users/league_id.h"
#include "web/transport/server_time.h"

namespace zedivi {
namespace analytics {
struct IEventLogger;
class FirebaseHandlerScript;
}  // namespace analytics
namespace animbind {
class LobbyControllerReceiver;
}
namespace progression {
struct GrandSlamPopupPanel;
}
namespace shell {
struct ISceneUnloadedController;
}  // namespace shell
namespace shop {
class ChipsShopEntryScript;
}
namespace social {
class DiaryEntryScript;
struct IGameInvitationsService;
}  // namespace social
namespace users {
struct IUsersInformationService;
}
namespace web {
struct ITaskWWWService;
struct IWebserviceErrorPopup;
}  // namespace web
}  // namespace zedivi

namespace zedivi::lobby {

class AdminMessageEntryScript;
class BurgerPanelScript;
class SendUserStatsScript;
class ChipsAmountController;
class GameModeScript;
class NavigationScript;
class RefreshLobbyTimeoutScript;

/// The lobby's main component. The states of the lobby's graph call it, and it answers through the graph's parameters;
/// afterwards it checks the room that the player picks.
class LobbyLogicScript final : public ComponentDisposable,
                               public game::IRoomConfigsHolder,
                               public Implements<IInterstitialConfigStream, ads::IRoomChoice, ads::ILobbyAdsInfo,
                                                 ILobbyStart, progression::IGrandSlamRooms> {
 public:
  using GameEventInformationEvent = Event<progression::GameEventInformation>;
  using GrandSlamInformationEvent = Event<progression::GrandSlamInformation>;
  using IntArrayEvent = Event<std::optional<std::vector<int>>>;

  // The start.
  void AtLoginEnd();
  void InformUIDReceived() const { InformUIDReceivedEvt.Invoke(); }
  void GDPRConsentDone();
  void InitializeLobby();
  void CheckRecommendedConnection();
  void RequestGiftUsers() const { RequestGiftUser.Invoke(); }
  void RequestReceivedGift();
  void GoToAdminMessage() const { ShowAdminMessage.Invoke(); }
  void RequestEventResult() const { OnEventResult.Invoke(); }
  void GoToEventGift() const { GoToEventGiftEvt.Invoke(); }
  void RequestLeagueResult() const { RequestLeagueResultEvent.Invoke(users::LeagueId::None); }
  void GoToLeagueGift() const { GoToLeagueGiftEvt.Invoke(); }
  void RequestGrandSlamResult() const;
  /// Online, refreshes the chips, then ends the graph's wait.
  void GetCurrentUserChipsAmmount();
  /// Online, asks for the chips until the server answers, and leaves the graph where it is.
  void FollowServerChips();
  /// Ends the graph's wait for an announcement.
  void NextState(bool hideMenu) override;
  void InitOver();
  void Reinit();
  void AnnouncementOver() override { NextState(false); }
  void Restart() override { Reinit(); }

  // Rooms.
  void OnSetSeletectedRoomConfig(const protocol::GameRoomConfig5& selectedRoom, int roomType);
  /// Checks the selected room's lock and buy-in.
  void OnRoomConfigClicked();
  /// The popup of a room beyond the balance, whose close opens the shop.
  void ShowNotEnoughChipsPopup();
  void OnNotEnoughChipsPopupClosed(ui::PopupConfig& /*popup*/) const { GoToShop.Invoke(); }
  /// Nothing more stands between the validated room and the table.
  void CallConfirmRoom() override { ConfirmVanishRoom.Invoke(); }
  Result<protocol::GameRoomConfig5, ArgumentOutOfRangeException> GetRoomConfigGrandSlam(int variantId) const override;
  const std::vector<protocol::GameRoomConfig5>& CurrentRoomConfigs() const override { return RoomConfigs; }
  void SelectRoom(const protocol::GameRoomConfig5& room) override { OnSetSeletectedRoomConfig(room, 0); }
  void RefreshRooms() override;
  ui::PopupConfig& RoomUnavailablePopup() override { return *roomUnavailablePopup; }
  ui::PopupConfig& NotEnoughChipsPopup() override { return *notEnoughChipsPopup; }
  Event<int>& GrandSlamRoomClicked() override { return grandSlamRoomClicked; }
  const IObservable<protocol::GameRoomConfig5>& OnRoomSelectedAndValidated() override {
    return onRoomSelectedAndValidated_;
  }
  const IObservable<Unit>& OnBoostVideoConfigNeeded() override { return onBoostVideoConfigNeeded_; }
  Event<bool, int>& EarnChipsVideosInfo() override { return sendAdsInfo; }
  Event<bool>& BannerGameModeActivated() override { return onAdBannerGameModeActivated; }

  // Invitations.
  void RequestGameMissions();
  /// The missions' answer, a bare array.
  void ReceiveGameMissions(const std::string& response);
  Result<social::GameInvitationData> ParseGameInvitation(const lobby::MissionJson& invite) const;

  void HandleErrorLobbyRequest(const std::string& error) const;

  // These only log an error: restarts go through `IChangeLoginController`.
  void Disconnect() const;
  void UIRestartClicked() const;
  void UIRestartClickedWithoutUserCleaning() const;
  void UIRestartCleaning() const;

  rx_detail::Source Untyped() const override { return interstitialConfigSubject_.Untyped(); }

  AbstractConfigAsset* Config = &MainConfig();
  int nbMaxMissions = 10;
  Ref<animbind::LobbyControllerReceiver> lobbyControllerReceiver;
  Ref<ui::PopupConfig> notEnoughChipsPopup, roomUnavailablePopup;
  Ref<net::AbstractMessengerSO> lobbyMessengerSO;
  bool DebugForceGSServer = false;
  std::string DebugGSServerIP, DebugGSServerPort;

  // What the answer to "InitLobby" says.
  GameEventInformationEvent SendGameEventInformation;
  GrandSlamInformationEvent SendGrandSlamInformation;
  IntArrayEvent showAutopromo;
  Event<bool, int> sendAdsInfo;
  BoolEvent onPendingGameResultAvailable, onAdBannerGameModeActivated, onAudienceNetworkAdBannerGameModeActivated;

  Event<> HideAllMenuEvent, InformUIDReceivedEvt, RequestGiftUser, RequestReceivedGiftEvent;
  Event<> ShowAdminMessage, OnEventResult, GoToEventGiftEvt, GoToLeagueGiftEvt;
  IntIntEvent OnGrandSlamResult;
  progression::LeaderboardScript::LeagueLeaderboardEvent RequestLeagueResultEvent;

  ui::PopupConfig::PopupConfigEvent ShowPopupEvent;
  IntEvent grandSlamRoomClicked;
  Event<> ConfirmVanishRoom, GoToShop, GoHome;

 private:
  void MyInitialize() override;
  void OnDestroyed() override;
  Task<> RequestGamePlayCount();
  Task<> RequestInitLobby();
  Task<> RequestChips();
  Task<> AskChipsUntilAnswered();
  void OnStartAnswer(bool& received);
  void CheckIAPAndInitAndGamePlayCountComplete();
  void InitializeLobbyDone();
  void ParseInitializeLobbyInformation(lobby::InitLobby answer);
  /// The port of `DebugGSServerPort`, or the answer's when it does not read as a number.
  int ForcedGameServerPort(int answered) const;
  void ReadFriendsOnlineSettings(const lobby::InitLobby::OnlineFriendNotification& ofn);
  void SetChips(int chips);

  Task<> RequestMissionContents();
  const protocol::GameRoomConfig5* FindRoom(int roomConfigId) const;
  void MenuToGoAfterInit();
  void MenuToGoAfterLoading();
  void MenuToGoByDefault();
  Task<> MenuToGoAfterInGame(CancellationToken token);
  void CheckDeepLink();

  Inject<PersistentData> data_;
  Inject<IInitLobbyAnswerSetter> initLobbyAnswerSetter_;
  Inject<IObservable<shop::IAPInitializedInfo>> iapInitializedStream_;
  Inject<shop::IFlashSalesEndTimeSetter> flashSalesEndTimeSetter_;
  Inject<shop::IWantToShowShopIncentiveSetter> wantToShowShopIncentiveSetter_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<IObservable<signin::BeforeRestart>> beforeRestartStream_;
  Inject<IObservable<signin::BeforeRestartWithoutUserCleaning>> beforeRestartWithoutUserCleaningStream_;
  Inject<lobby::ILobbyStartService> webservice_;
  Inject<web::IWebserviceErrorPopup> webserviceErrorPopup_;
  Inject<web::ITaskWWWService> taskWWWService_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<analytics::IEventLogger> eventLogger_;
  Inject<analytics::FirebaseHandlerScript> pushHandlerScript_;
  Inject<shell::ISceneUnloadedController> sceneUnloadedController_;
  Inject<shell::LobbyLoadingTextScript> lobbyLoadingTextScript_{shell::kLobbyLoadingText};
  Inject<NavigationScript> navigationScript_;
  Inject<GameModeScript> gameModeScript_;
  /// The news, fetched once the start is over; the screen itself is built at its first opening.
  Inject<social::DiaryEntryScript> canvasDiaryScript_;
  /// The Grand Slam's popup, built at its first showing.
  Inject<progression::GrandSlamPopupPanel> canvasGrandSlamScript_;
  /// The chips shop, built at its first opening.
  Inject<shop::ChipsShopEntryScript> canvasShopScript_;
  Inject<social::IGameInvitationsService> gameInvitationsService_;
  Inject<RefreshLobbyTimeoutScript> refreshLobbyTimeoutScript_;
  Inject<ChipsAmountController> chipsAmountController_;
  Inject<IShowIncentiveLoginController> showIncentiveLoginController_;
  Inject<IRequestRateGameService> requestRateGameService_;
  Inject<IDeepLinkChecker> deeplinkManagerScript_;
  // The friends-online toasts' settings.
  Inject<social::IIsActiveSetter> isActiveSetter_;
  Inject<social::IDelayBetweenNotificationsSetter> delayBetweenNotificationsSetter_;
  Inject<social::IDelayBetweenSameUserNotificationsSetter> delayBetweenSameUserNotificationsSetter_;
  Inject<social::INotificationDisplayDelaySetter> notificationDisplayDelaySetter_;
  Inject<progression::ICurrentGrandSlamInfoSetter> currentGrandSlamInfoSetter_;
  Inject<progression::IGrandSlamResultAvailableSetter> grandSlamResultAvailableSetter_;
  Inject<progression::LeaderboardScript> leaderboardScript_;
  Inject<progression::ICurrentUserLeagueSetter> userLeagueSetter_;
  Inject<ads::IStopAdsSetter> stopAdsSetter_;
  /// Keeps the lobby's event and Grand Slam for its entry.
  Inject<BurgerPanelScript> burgerPanelScript_;
  Inject<AdminMessageEntryScript> adminMessageScript_;
  /// Told of the games played once the lobby has started.
  Inject<SendUserStatsScript> sendUserStatsScript_;
  Inject<web::IServerTimeService> serverTimeStampService_;

  int idGrandSlamResult_ = 0;
  bool initializeLobbyReceived_ = false;
  bool gamePlayCountReceived_ = false;
  /// Something is already due at the opening, so nothing more is offered.
  bool popupAtLaunch_ = false;
  bool askingChips_ = false;
  Subject<protocol::GameRoomConfig5> onRoomSelectedAndValidated_;
  Subject<> onBoostVideoConfigNeeded_;
  Subject<lobby::InterstitialConfig> interstitialConfigSubject_;
  /// Every task that the component starts; they end without effect once it is destroyed.
  Lifetime lobbyLogicToken_;
};

}  // namespace zedivi::lobby
