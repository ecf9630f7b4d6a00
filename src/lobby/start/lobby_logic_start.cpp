/*
 * Runs the lobby's start and later refreshes the chips. Online, two web requests go out together,
 * and their answers are spread over the configuration, the graph's parameters and the other
 * components. These answers and the store's initialisation can come in any order: each raises its
 * flag and runs the same check, and the last one ends the start. Offline, the start ends at once
 * without them. InitOver belongs after all this, because the choice of the opening screen reads
 * popupAtLaunch_, which the lobby's answer sets.
 */
#include <algorithm>

#include "analytics/event_logger.h"
#include "analytics/kits/push_handler.h"
#include "animbind/lobby_controller.h"
#include "engine/async/waits.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/const.h"
#include "lobby/menus/burger_panel.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/menus/navigation.h"
#include "lobby/prompts/admin_message.h"
#include "lobby/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"
#include "lobby/start/refresh_lobby_timeout.h"
#include "lobby/start/send_user_stats.h"
#include "protocol/model/game_type.h"
#include "sdk/attribution.h"
#include "sdk/kits.h"
#include "shell/lobby_loading_text.h"
#include "social/diary/diary_screen.h"
#include "web/collaborators.h"

// The lobby's start: its two web calls, and what their answers set.

namespace zedivi::lobby {
namespace {

/// The store starts once in a run, however many lobbies follow.
struct StoreStart {
  bool iapInitialized = false;
};

// The base that turns the answer's relative times into end times: at 100, an fsrs of 30 puts the
// end of the flash sales at 130.
float Now() { return static_cast<float>(UnscaledTime().count()); }

}  // namespace

void LobbyLogicScript::MyInitialize() {
  // Once the store has started, later lobbies skip the subscription and wait for the two web
  // answers alone.
  if (!Global<StoreStart>().iapInitialized) {
    // The store may be the last of the three to be ready, so its handler has to run the check as
    // well; without that, a start whose answers came first would not end.
    iapInitializedStream_->First().ObserveOnMain().Subscribe(*this, [this] {
      Global<StoreStart>().iapInitialized = true;
      CheckIAPAndInitAndGamePlayCountComplete();
    });
  }
  // Both kinds of restart close the messenger's connection, whether or not the user is cleaned.
  beforeRestartStream_->AsUnit().Merge(beforeRestartWithoutUserCleaningStream_->AsUnit()).Subscribe(*this, [this] {
    lobbyMessengerSO->Disconnect();
  });
}

void LobbyLogicScript::OnDestroyed() {
  ComponentDisposable::OnDestroyed();
  lobbyLogicToken_.End();
}

void LobbyLogicScript::AtLoginEnd() {
  HideAllMenuEvent.Invoke();
  lobbyControllerReceiver->LoginOverSetTrue();
}

void LobbyLogicScript::GDPRConsentDone() { lobbyControllerReceiver->GDPRConsentOverSet(); }

void LobbyLogicScript::InitializeLobby() {
  if (!Config->GetBoolean(kOnlineModeKey)) {
    onAdBannerGameModeActivated.Invoke(false);
    return InitializeLobbyDone();
  }
  // Lowered before the requests go out: on a second start, flags left from the first would let one
  // new answer end the start too early.
  initializeLobbyReceived_ = gamePlayCountReceived_ = false;
  RequestGamePlayCount().Forget(lobbyLogicToken_);
  RequestInitLobby().Forget(lobbyLogicToken_);
  onBoostVideoConfigNeeded_.OnNext();
}

Task<> LobbyLogicScript::RequestGamePlayCount() {
  const auto answer = (co_await webservice_->GetGamePlayCount(lobbyLogicToken_.Token())).LogIfException();
  // An error leaves the flag down, so this start does not reach InitializeLobbyDone; the popup is
  // all that follows. RequestInitLobby does the same.
  if (answer.IsErr()) co_return webserviceErrorPopup_->Show();
  Config->SetInt(lobby::kNbGamesKey, answer.Value().GameCount);
  OnStartAnswer(gamePlayCountReceived_);
}

Task<> LobbyLogicScript::RequestInitLobby() {
  const auto answer = (co_await webservice_->InitializeLobby(lobbyLogicToken_.Token())).LogIfException();
  if (answer.IsErr()) co_return webserviceErrorPopup_->Show();
  // The answer is applied before its flag goes up, because OnStartAnswer may end the start at
  // once, and what follows relies on these values.
  ParseInitializeLobbyInformation(answer.Value());
  OnStartAnswer(initializeLobbyReceived_);
}

// The reference names the flag of the answer that came. If the game count is first, neither check
// passes; when the lobby's answer follows, the recommended login is checked, and the start ends
// too if the store is ready.
void LobbyLogicScript::OnStartAnswer(bool& received) {
  received = true;
  // Does not wait for the store, and comes before the check below, so the graph has its login
  // parameters before it hears that the start is over.
  if (initializeLobbyReceived_ && gamePlayCountReceived_) CheckRecommendedConnection();
  CheckIAPAndInitAndGamePlayCountComplete();
}

void LobbyLogicScript::CheckIAPAndInitAndGamePlayCountComplete() {
  if (Global<StoreStart>().iapInitialized && initializeLobbyReceived_ && gamePlayCountReceived_) InitializeLobbyDone();
}

void LobbyLogicScript::InitializeLobbyDone() {
  sdk::Kit<sdk::IAttribution>().TrackEvent(Config->GetString(lobby::kAdjustLobbyReadyEventAndroidKey), {});
  lobbyControllerReceiver->InitializeLobbyOverSet();
}

void LobbyLogicScript::CheckRecommendedConnection() {
  lobbyControllerReceiver->RecommendedConnectionSet(showIncentiveLoginController_->ShouldShowRecommendedLogin());
  lobbyControllerReceiver->ExtraRecommendedConnectionSet(
      showIncentiveLoginController_->ShouldShowExtraRecommendedLogin());
}

// In the order of the answer's rows: none needs another's result.
void LobbyLogicScript::ParseInitializeLobbyInformation(lobby::InitLobby answer) {
  auto& graph = *lobbyControllerReceiver;
  // Comes before the changes made to the answer further down, so this setter is handed it as
  // received.
  initLobbyAnswerSetter_->SetInitLobbyAnswer(answer);
  // Lowered once, then only raised: the rows below combine it with "or", so an event result that
  // is true survives a league result that is false.
  popupAtLaunch_ = false;
  SetChips(answer.ca);
  if (answer.am.id >= 1 && !answer.am.m.empty()) {
    graph.AdminMessageSetTrue();
    adminMessageScript_->HandleAdminMessage(answer.am);
    popupAtLaunch_ = true;
  }
  graph.EventResultSet(answer.er);
  popupAtLaunch_ = popupAtLaunch_ || answer.er;
  // The debug switch replaces host and port together; the port falls back to the answer's if the
  // debug text is no number.
  Config->SetString(kServerHostKey, DebugForceGSServer ? DebugGSServerIP : answer.gsip);
  Config->SetInt(kServerPortKey, DebugForceGSServer ? ForcedGameServerPort(answer.gsport) : answer.gsport);
  Config->SetBool(lobby::kFBApiReqV2Key, answer.fbrv2);
  Config->SetString(lobby::kFBRMysteryGiftSendObjectIdKey, answer.fbroi.mg);
  Config->SetString(lobby::kFBRInviteFriendToPlaySendObjectIdKey, answer.fbroi.iftp);
  Config->SetString(lobby::kFBRAddFriendAskForObjectIdKey, answer.fbroi.af);
  Config->SetInt(lobby::kLobbyRefreshTimeoutKey, answer.lrt);
  Config->SetInt(kPushAskForNotificationPopupSkipCountKey, answer.npsc);
  flashSalesEndTimeSetter_->SetEndTimeFlashSales(Now() + answer.fsrs);
  Config->SetInt(lobby::kSponsorshipValueKey, answer.ssga);
  Config->SetInt(lobby::kMaxBuddiesKey, answer.mb);

  // The event gets the local time before its gift is read and before it is handed to its two
  // receivers.
  answer.e.Init(Now());
  graph.EventGiftSet(answer.e.EventGift());
  popupAtLaunch_ = popupAtLaunch_ || answer.e.EventGift();
  SendGameEventInformation.Invoke(answer.e);
  burgerPanelScript_->ReceiveGameEventInformation(answer.e);
  // A season id below 1 means no season: the leaderboard, the user's league and the graph's league
  // parameters are then left alone.
  if (answer.lg.sid >= 1) {
    const progression::LeagueConfig season(answer.lg, Now());
    leaderboardScript_->ReceiveLeaguesConfig(season);
    graph.LeagueResultSet(answer.lg.r);
    graph.LeagueGiftSetFalse();
    graph.LeagueSeasonResultSetFalse();
    popupAtLaunch_ = popupAtLaunch_ || answer.lg.r;
    userLeagueSetter_->SetCurrentLeagueId(answer.lg.lid);
  }
  Config->SetBool(lobby::kHotSeatEnabledKey, answer.hs);
  onPendingGameResultAvailable.Invoke(answer.pgr);
  popupAtLaunch_ = popupAtLaunch_ || answer.pgr;

  // The type decides which banner event carries ssbe; 0 and unknown types raise neither.
  switch (answer.ssbt) {
    case 0: LogDebug("No Ad Banner Type is selected"); break;
    case 1: onAdBannerGameModeActivated.Invoke(answer.ssbe); break;
    case 2: onAudienceNetworkAdBannerGameModeActivated.Invoke(answer.ssbe); break;
    default: LogError("InitLobby Received : Wrong Ad Banner Type : {}", answer.ssbt);
  }
  // An empty list is sent as no value, so listeners do not have to tell it from a missing one.
  showAutopromo.Invoke(answer.apid.empty() ? std::nullopt : std::optional(answer.apid));
  sendAdsInfo.Invoke(answer.uae, answer.uac);
  // The cooldown arrives outside the interstitial settings and has to be copied in before they are
  // published.
  answer.InterstitialConfig.CoolDown = answer.CoolDownAds;
  interstitialConfigSubject_.OnNext(answer.InterstitialConfig);

  if (!answer.gsi.Id.empty()) {
    // The setter and the burger panel share this one object, while the event passes a reference to
    // it.
    const auto information = std::make_shared<progression::GrandSlamInformation>(answer.gsi, Now());
    currentGrandSlamInfoSetter_->SetInfo(information);
    SendGrandSlamInformation.Invoke(*information);
    burgerPanelScript_->ReceiveGrandSlamInformation(information);
  }
  if (answer.gsr.ra) {
    // Kept for RequestGrandSlamResult, which the graph calls later, when the answer is gone.
    idGrandSlamResult_ = answer.gsr.gsid;
    graph.GrandSlamResultSetTrue();
    grandSlamResultAvailableSetter_->SetResultAvailable(true);
    popupAtLaunch_ = true;
  }
  ReadFriendsOnlineSettings(answer.ofn);
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(serverTimeStampService_->ServerTime().time_since_epoch());
  // The end is an absolute server time in seconds, so it is compared with the server's clock, not
  // with Now(). An end of 1000 at 940 leaves 60; at 1060 the difference is negative and becomes 0.
  stopAdsSetter_->SetStopAds(static_cast<float>(std::max<int64_t>(0, answer.saet - now.count())));
  // Comes last, as the login prompt only matters here when no row above has raised the flag.
  if (!popupAtLaunch_) {
    popupAtLaunch_ = showIncentiveLoginController_->ShouldShowRecommendedLogin();
  }
}

int LobbyLogicScript::ForcedGameServerPort(int answered) const {
  const std::optional<int> port = ParseInt(DebugGSServerPort);
  if (!port)
    LogWarning("The forced game server's port \"{0}\" is no number: the lobby's {1} is kept", DebugGSServerPort,
               answered);
  return port.value_or(answered);
}

void LobbyLogicScript::ReadFriendsOnlineSettings(const lobby::InitLobby::OnlineFriendNotification& ofn) {
  isActiveSetter_->SetIsActive(ofn.ia);
  delayBetweenNotificationsSetter_->SetDelayBetweenNotifications(ofn.dbn);
  delayBetweenSameUserNotificationsSetter_->SetDelayBetweenSameUserNotifications(ofn.dbsun);
  notificationDisplayDelaySetter_->SetNotificationDisplayDelay(ofn.ndd);
}

// The three web answers that bring chips all pass here, which keeps the stored amount, the
// analytics and the display equal.
void LobbyLogicScript::SetChips(int chips) {
  Config->SetInt(PersistentData::NbChipsKey, chips);
  eventLogger_->SetStockCoins(chips);
  chipsAmountController_->SetChipsAmount(chips);
}

void LobbyLogicScript::GetCurrentUserChipsAmmount() {
  if (Config->GetBoolean(kOnlineModeKey)) RequestChips().Forget(lobbyLogicToken_);
}

Task<> LobbyLogicScript::RequestChips() {
  const auto chips = (co_await webservice_->GetCurrentChipsAmount(lobbyLogicToken_.Token())).LogIfException();
  if (chips.IsOk()) SetChips(chips.Value());
  // Also runs after a failed request: the old amount stays, and the graph moves on rather than
  // waiting for chips.
  NextState(false);
}

void LobbyLogicScript::FollowServerChips() {
  // The flag is raised only online, as the left side is tested first. A second call while the loop
  // runs starts nothing.
  if (Config->GetBoolean(kOnlineModeKey) && !std::exchange(askingChips_, true))
    AskChipsUntilAnswered().Forget(lobbyLogicToken_);
}

Task<> LobbyLogicScript::AskChipsUntilAnswered() {
  // The wait doubles after each failure up to a minute: 5, 10, 20, 40, 60, 60 seconds and so on.
  // The first request goes out without a wait.
  for (Seconds wait{5};; wait = std::min(2 * wait, Seconds{60})) {
    const auto chips = (co_await webservice_->GetCurrentChipsAmount(lobbyLogicToken_.Token())).LogIfException();
    if (chips.IsOk()) {
      // Lowered before the chips are set, so a call made from within SetChips can start a new
      // loop.
      askingChips_ = false;
      co_return SetChips(chips.Value());
    }
    co_await DelayUnscaled(wait, lobbyLogicToken_.Token());
  }
}

void LobbyLogicScript::RequestReceivedGift() {
  RequestReceivedGiftEvent.Invoke();
  // Set as soon as the event's handlers return; no gift's answer is awaited here.
  lobbyControllerReceiver->RequestOtherInfosOverSet();
}

void LobbyLogicScript::RequestGrandSlamResult() const {
  OnGrandSlamResult.Invoke(idGrandSlamResult_, protocol::GameType::VariantIdZediviClassic);
}

void LobbyLogicScript::NextState(bool hideMenu) {
  // Menus are hidden before the graph moves, so a screen opened by its next state is not hidden
  // with them.
  if (hideMenu) HideAllMenuEvent.Invoke();
  lobbyControllerReceiver->NextSet();
}

void LobbyLogicScript::InitOver() {
  navigationScript_->ShowMenuTop(true);
  lobbyLoadingTextScript_->GetNode().SetActive(false);
  refreshLobbyTimeoutScript_->StartTimer();
  RequestGameMissions();
  sendUserStatsScript_->GetCurrentUserStats();
  canvasDiaryScript_->RequestDiary();
  pushHandlerScript_->RequestCheckFirebaseMessage();
  // Last, since it may open a screen or a prompt, which should find the top menu shown and the
  // loading text gone.
  MenuToGoAfterInit();
}

// Loading the lobby's scene again repeats the whole start, except for the store, whose flag lasts
// for the run.
void LobbyLogicScript::Reinit() { Scenes().Load(Const::LevelLobby); }

void LobbyLogicScript::Disconnect() const {
  LogError("#LobbyLogicScript# - Disconnect no longer used ! use IChangeLoginController instead");
}

void LobbyLogicScript::UIRestartClicked() const {
  LogError("#LobbyLogicScript# - UIRestartClicked cleaning no longer used ! use IChangeLoginController instead");
}

void LobbyLogicScript::UIRestartClickedWithoutUserCleaning() const {
  LogError(
      "#LobbyLogicScript# - UIRestartClickedWithoutUserCleaning cleaning no longer used ! use IChangeLoginController "
      "instead");
}

void LobbyLogicScript::UIRestartCleaning() const {
  LogError("#LobbyLogicScript# - UIRestart cleaning no longer used ! use IChangeLoginController instead");
}

}  // namespace zedivi::lobby
