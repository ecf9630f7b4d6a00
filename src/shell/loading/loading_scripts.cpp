/*
 * Runs the loading scene from a clean session to the lobby. One coroutine, LoadingGame, resets
 * what the last run left, loads the texts, pings the server and takes the online or the offline
 * branch; both end in LoadLobby unless an old version sends the player to the store. The steps
 * pass values on through the settings: the start-up answer writes the download address that the
 * localization and skin steps read, so it has to come first. Beside the coroutine, a timer offers
 * an offline restart when a step hangs, by way of a preference that CheckConnection reads after
 * the scene has been loaded again.
 */
#include "shell/loading/loading_scripts.h"

#include <charconv>
#include <cmath>

#include "analytics/kits/attribution.h"
#include "engine/async/waits.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/rx/subject.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/version.h"
#include "foundation/session/const.h"
#include "foundation/session/game_rating_share.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "shell/endpoints.h"
#include "shell/loading/start_up.h"
#include "shell/open_url_service.h"
#include "shell/setting_keys.h"
#include "shell/skin/assets_manager.h"
#include "shop/iap/iap_helper.h"
#include "ui/popups/popup_manager.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"
#include "web/bodies.h"
#include "web/client.h"
#include "web/endpoints.h"
#include "web/reading.h"

namespace zedivi::shell {
namespace {

enum VersionStatus { kUpToDate = 1, kOutdated = 2, kMustUpdate = 3 };

/// A timed step, as the monitoring sees it.
Subscription Moment(std::string name) {
  // Callers hold the result in a local, so the moment ends with their scope, on an early return or
  // an exception as well. The name is captured by copy because the closing action outlives this
  // call.
  ApplicationObserver::StartMoment(name);
  return Subscription([name] { ApplicationObserver::EndMoment(name); });
}

// Accepts a text only if the whole of it is a number that fits 32 bits: "12" gives 12, while "12a"
// stops before its end and throws, as do an empty text and "4294967296".
uint32_t ParseSkinVersion(const std::string& text) {
  uint32_t version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("Unreadable skin version");
  return version;
}

class LoadingSceneAsyncController final : public AbstractController {
  struct StartUp {
    bool newLocalization;
    int versionStatus;
  };

  void InitializeController() override {
    // Subscribed before the loading starts, because progress signals are not replayed to late
    // subscribers.
    skinDownloadStream_->Subscribe(*this, [this](SkinDownloadProgressSignal signal) { ShowProgress(signal.Progress); });
    LoadingGame().Forget(*this);
  }

  Task<> LoadingGame() {
    ApplicationObserver::LogBreadcrumb("Loading - LoadingGame");
    // The reset goes first: it clears the settings, the skin and the cached players, so anything
    // stored before it would be lost.
    ResetSession();
    co_await Play(*loadingRootControllerScript_->defaultLoading);
    LoadTexts();
    const bool online = co_await CheckConnection();
    ApplicationObserver::LogBreadcrumb(online ? "Loading - ShowOnline" : "Loading - ShowOffline");
    co_await (online ? ShowOnline() : ShowOffline());
  }

  void ResetSession() {
    const auto moment = Moment("Loading - Reset");
    SetTimeScale(1);
    data_->Reset();
    config_->ResetAll();
    assetsManager_->Reset();
    usersInformationService_->UnloadAllUsersInfo();
    usersAvatarService_->UnloadAllAvatar();
  }

  void LoadTexts() {
    const auto moment = Moment("Loading - Localization");
    auto& localization = LocalizationManager::Instance();
    // The language must be known before its file is fetched and before the logo is picked, since
    // both depend on it.
    localization.RetrieveDeviceOrForcedLanguage();
    localization.FetchLocalizationFile(Prefs().GetString(LocalizationManager::PlayerPrefLocalizationVersionKey));
    (localization.LanguageIsEnglish() ? loadingRootControllerScript_->LogoEN : loadingRootControllerScript_->LogoFR)
        ->SetActive(true);
  }

  Task<bool> CheckConnection() {
    ApplicationObserver::LogBreadcrumb("Loading - CheckConnection");
    // This timer is not stopped when the check ends. It also covers the start-up call, until a
    // version popup or LoadLobby stops it or ShowOnline starts it afresh.
    loadingTimeoutScript_->StartTimer();
    Say("LOADING_LABEL_LINKFILE");
    const std::string server = config_->GetString(kBaseWebServiceURLKey);
    const bool forcedOffline = Prefs().Has(kForceOfflineModeKey);
    // Left by LoadingTimeoutScript::ClickCB. It is deleted as it is read, so it forces a single
    // loading offline and the next one pings the server again.
    if (forcedOffline) {
      Prefs().Delete(kForceOfflineModeKey);
      co_return false;
    }
    bool online = false;
    // With no server to look for, the game simply starts.
    if (!server.empty()) {
      // No answer within the limit, an error, and a body other than exactly "pong" all count as
      // offline.
      const auto answer =
          co_await WithTimeout(taskWWWService_->Get(server + config_->GetString(shell::kPingConnectionURLKey), Token()),
                               Seconds(config_->GetFloat(shell::kConnectionTimeOutKey)), Clock::Game);
      online = answer && answer->IsOk() && answer->Value() == "pong";
    }
    ApplicationObserver::LogBreadcrumb(online ? "Loading - ConnectionAvailable" : "Loading - ConnectionUnavailable");
    co_return online;
  }

  Task<> ShowOnline() {
    const std::optional<StartUp> startUp = co_await InitStartUpService();
    // A server that answered the ping but failed the start-up call still leads to the offline
    // game.
    if (!startUp) co_return co_await ShowOffline();
    if (!co_await CheckVersion(startUp->versionStatus)) co_return SendToStore();

    // Set only after the version has been accepted, so a player on the way to the store is not
    // marked as connected.
    config_->SetBool(kConnectionAvailableKey, true);
    // A version popup hides the line and stops the timer. Both are brought back here; without a
    // popup, the timer simply begins a new count for the downloads.
    loadingTextAndSpinner_->SetActive(true);
    loadingTimeoutScript_->StartTimer();
    co_await DownloadLocalization(startUp->newLocalization);
    co_await DownloadSkin();
    {
      // The braces end this moment with the animation, so that the time of LoadLobby is not
      // counted in it.
      const auto moment = Moment("Loading - Show Skin");
      Say("LOADING_LABEL_SKINFILE");
      co_await Play(*loadingRootControllerScript_->showSkin);
    }
    co_await LoadLobby();
  }

  Task<> ShowOffline() {
    config_->SetBool(kConnectionAvailableKey, false);
    // Takes the place of InitializeOnline, which needs the addresses and package ids of a start-up
    // answer.
    usersAvatarService_->InitializeOffline();
    co_await Play(*loadingRootControllerScript_->showSkin);
    co_await LoadLobby();
  }

  /// Nothing when the call failed. An answer that cannot be read throws: the loading then stops there, and the
  /// time-out popup offers to start again offline.
  Task<std::optional<StartUp>> InitStartUpService() {
    const auto moment = Moment("Loading - InitStartup");
    Say("LOADING_LABEL_SKINFILE");
    // The server reads one blank after the opening brace, and no other. The version is the build's own.
    const std::string body = fmt::format(R"({{ "version":"{}","platform":{}}})", ApplicationVersion(), web::kPlatform);
    LogDebug("#InitStartup# Request \"{}\"", body);
    const web::TextResult sent = co_await taskWWWService_->Post(kInitStartup, body, 1, Token());
    bool failed = false;
    try {
      // Asking an unfilled result whether it failed throws, so the question itself stands inside
      // the try.
      failed = sent.IsErr();
    } catch (const ResultDefaultConstructorUsedException&) {
      // A result that is neither a success nor an error.
      LogError("Error answer init start up");
      co_return std::nullopt;
    }
    if (failed) {
      LogError("{}", sent.Error().Message());
      co_return std::nullopt;
    }

    const auto answer = ReadJson<shell::InitStartUpAnswer>(sent.Value());
    AbstractConfigAsset& config = *config_;
    // DownloadLocalization and the skin manager read the address from this setting, so it has to
    // be written before either of them runs.
    config.SetString(shell::kAssetsAdressKey, answer.resourceUrl);
    // With the last argument false the skin is only noted. DownloadSkin fetches it later, once it
    // listens for the end of the download.
    assetsManager_->SetCurrentSkinInformation(answer.skinId, ParseSkinVersion(answer.skinVersion), false);
    // Tells whether the server's version calls for a new file; ShowOnline passes it to
    // DownloadLocalization.
    const bool newLocalization = LocalizationManager::Instance().SetCurrentVersion(answer.locVersion);
    config.SetInt(kFBIncentiveChipsAmountKey, answer.incentiveReward);
    config.SetInt(kGoogleIncentiveChipsAmountKey, answer.googleIncentiveReward);
    config.SetInt(kAppleIncentiveChipsAmountKey, answer.appleIncentiveReward);
    config.SetInt(shell::kRatePlayCountKey, answer.ratePlayerCount);
    config.SetString(kFBPicUrlKey, answer.fbPicUrl);
    iapHelper_->SetDefaultShopId(answer.initShopProductId != 0 ? answer.initShopProductId
                                                               : shop::kFallbackShopProductId);
    usersAvatarService_->InitializeOnline(answer.resourceUrl, answer.avatarPackageId, answer.framePackageId);
    GameRatingShare::SetMinStarToShare(answer.MinStarsNativeRating());
    co_return StartUp{newLocalization, answer.versionStatus};
  }

  /// False to go to the store.
  Task<bool> CheckVersion(int versionStatus) {
    LogDebug("versionStatus:{}", versionStatus);
    if (versionStatus == kMustUpdate) co_return co_await ShowUpdatePopup(Token());
    if (versionStatus == kOutdated) co_return co_await ShowWarningPopup(Token());
    // A status outside the three known ones, such as 0 or 7, is logged and lets the player in, so
    // a new server value does not lock anyone out.
    if (versionStatus != kUpToDate) LogError("Undefined VersionStatus : {} default is OK...", versionStatus);
    co_return true;
  }

  /// A version that must be updated goes to the store once its popup has gone.
  Task<bool> ShowUpdatePopup(CancellationToken token) {
    // Closing is the only outcome wired here, and it publishes false, which makes ShowOnline call
    // SendToStore.
    ui::PopupConfig& popup = *checkVersionScript_->blacklistedPopupConfig;
    popup.AddOnCloseFunction(*this, [this] { versionIsUpToDate_.OnNext(false); }, true);
    return AskAboutVersion(popup, std::move(token));
  }

  /// An outdated version goes on unless the player refuses; backing out of the popup accepts it.
  Task<bool> ShowWarningPopup(CancellationToken token) {
    ui::PopupModalConfig& popup = *checkVersionScript_->warningPopupConfig;
    // Two ways out publish to the same subject: the answer itself, or true for the back action.
    // Only the first one counts, since AskAboutVersion takes a single value.
    popup.AddOnAnswer(*this, [this](bool accepted) { versionIsUpToDate_.OnNext(accepted); });
    popup.AddOnBackFunction(*this, [this] { versionIsUpToDate_.OnNext(true); }, true);
    return AskAboutVersion(popup, std::move(token));
  }

  /// The first decision published once the popup shows.
  Task<bool> AskAboutVersion(ui::PopupConfig& popup, CancellationToken token) {
    loadingTextAndSpinner_->SetActive(false);
    // Stopped while the player reads; otherwise a slow decision would pass for a loading step that
    // hangs and bring up the time-out popup.
    loadingTimeoutScript_->StopTimer();
    // The wait is set up before the popup shows, because the subject does not replay: a decision
    // published earlier than the subscription would be missed and the loading would wait on.
    auto decided = versionIsUpToDate_.AsObservable().FirstAsync(token);
    popupManager_->ShowPopup(popup);
    return decided;
  }

  // Opens the store before asking the game to quit. The address is a localized text in which
  // %BUNDLE_ID% is replaced by the setting's value.
  void SendToStore() const {
    const std::string address =
        Localize("GAME_VERSION_STORE_URL_ANDROID", {{"%BUNDLE_ID%", config_->GetString(kBundleIDKey)}});
    LogDebug("Store url : {}", address);
    OpenUrlService::OpenUrl(address);
    Application::Current().Quit();
  }

  Task<> DownloadLocalization(bool needed) {
    const auto moment = Moment("Loading - Download localization");
    Say("LOADING_LABEL_PARAMETERS");
    // The label has changed by now even when there is nothing to download; the current texts then
    // stay in use.
    if (!needed) co_return;
    std::string url = config_->GetString(shell::kAssetsAdressKey);
    // The base address may come with or without its final slash: "cdn" and "cdn/" both become
    // "cdn/" before the file's part is added.
    if (!url.ends_with('/')) url += '/';
    url += LocalizationManager::Instance().GetCompletementURLDownload();
    const HttpResult download = co_await SendHttp({.url = url}, Token());
    // The download is handed over whatever its outcome, so telling a failed one from a good one is
    // left to the localization manager.
    LocalizationManager::Instance().HandleNewLocalizationFile(download, url);
  }

  Task<> DownloadSkin() {
    const auto moment = Moment("Loading - Download Skin");
    ShowProgress(0);
    // The default skin is signalled from within the call. A failed one is signalled under its own id once the
    // manager is back on the default skin, so it is not taken, and the limit ends the wait.
    auto ended = updateAssetsStream_
                     ->Filter([this](UpdateAssetsSignal signal) {
                       return signal.UpdatedBundle == assetsManager_->CurrentIdSkin();
                     })
                     .FirstAsync(Token());
    // Called after the wait has been set up, since the update may be signalled before this call
    // returns. The filter reads the current skin at each signal, not once at the start.
    assetsManager_->LoadMainSkinBundle();
    // The outcome of the wait is not looked at: past the limit the loading goes on to the lobby,
    // and the download is not cancelled here.
    co_await WithTimeout(std::move(ended), Seconds(config_->GetFloat(shell::kAssetsBundleMaxLoadTimeKey)), Clock::Game);
  }

  Task<> LoadLobby() {
    const auto moment = Moment("Loading - LoadLobby");
    // Both branches pass here, so this is where the timer started in CheckConnection or ShowOnline
    // ends and a time-out popup still on screen is withdrawn.
    loadingTimeoutScript_->StopTimer();
    Say("LOADING_LABEL_INITFINALIZE");
    co_await Play(*loadingRootControllerScript_->loadLobby);
    Scenes().LoadInBackground(Const::LevelLobby);
    // Waits for 0.9 rather than for completion, because the lobby may take over only at
    // AllowActivation, after the last animation has played.
    co_await WaitUntil([] { return Scenes().BackgroundProgress() >= 0.9f; });
    Say("LOADING_LABEL_CONNECTION");
    co_await Play(*loadingRootControllerScript_->goToLobby);
    Scenes().AllowActivation();
  }

  // Not a coroutine itself: the timeline starts at the call, and the returned task lasts as long
  // as the timeline does.
  static Task<> Play(Timeline& timeline) {
    timeline.Play();
    return Delay(timeline.Length());
  }

  void Say(const char* key) const { loadingRootControllerScript_->LoadingText->SetText(Localize(key)); }

  // Shows a fraction as a rounded percentage: 0.456 becomes 45.6 and is shown as 46.
  void ShowProgress(float progress) const {
    loadingRootControllerScript_->LoadingText->SetText(
        Localize("LOADING_LABEL_PROGRESS", {{"%COUNT%", std::to_string(std::lround(progress * 100))}}));
  }

  Inject<LoadingRootControllerScript> loadingRootControllerScript_;
  Inject<LoadingTimeoutScript> loadingTimeoutScript_;
  Inject<CheckVersionScript> checkVersionScript_;
  Inject<Node> loadingTextAndSpinner_{kLoadingTextAndSpinner};
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<IAssetsManager> assetsManager_;
  Inject<IObservable<UpdateAssetsSignal>> updateAssetsStream_;
  Inject<IObservable<SkinDownloadProgressSignal>> skinDownloadStream_;
  Inject<PersistentData> data_;
  Inject<web::TaskClient> taskWWWService_;
  Inject<AbstractConfigAsset> config_;
  /// What the player decided of an old version: true goes on loading, false goes to the store.
  Subject<bool> versionIsUpToDate_;
};

}  // namespace

// Starting a running timer again gives the step a full new limit. The requested frame brings on
// the first OnUpdate, which then schedules itself.
void LoadingTimeoutScript::StartTimer() {
  timeoutMax_ = Seconds(config->GetFloat(shell::kLoadingWarningTimeoutKey));
  startTime_ = GameTime();
  RequestFrame();
}

void LoadingTimeoutScript::StopTimer() {
  startTime_ = kStopped;
  if (popupShown_) EHidePopup.Invoke(*popupConfig);
}

void LoadingTimeoutScript::OnUpdate() {
  // Game times are compared with the marker -1, so a timer started at time 0 still counts as
  // running.
  if (startTime_ <= kStopped) return;
  // Only a time past the limit shows the popup, not one equal to it.
  const Seconds left = timeoutMax_ - (GameTime() - startTime_);
  // Sleeps for just the time left. With a limit of 10 s and a start at 100, an update at 104 asks
  // for the next one in 6 s; at 110 nothing is left, yet the popup still waits for a later frame.
  if (left >= Seconds{}) return RequestFrame(left);
  // Stops before showing, not after: StopTimer withdraws a shown popup, and the cleared start time
  // keeps later updates from showing it again.
  StopTimer();
  ShowPopup();
}

void LoadingTimeoutScript::ShowPopup() {
  ApplicationObserver::LogBreadcrumb("Loading - Timeout - ShowPopup");
  // Attached before the popup is shown, so that closing it leads to the restart from the first
  // moment.
  popupConfig->AddOnCloseFunction(*this, [] { ClickCB(); }, true);
  EShowPopup.Invoke(*popupConfig);
  popupShown_ = true;
}

void LoadingTimeoutScript::ClickCB() {
  // Written to the preferences and not to the settings, because the restarted loading resets the
  // settings before CheckConnection looks for this key.
  Prefs().SetInt(kForceOfflineModeKey, 1);
  Scenes().Load(Const::LevelLoading);
}

// The loading controller is local to this source, so this binding is the one way to get it
// running.
void LoadingInstallerScript::InstallBindings(Container& container) {
  BindController<analytics::AttributionInitializationController>(container);
  BindController<LoadingSceneAsyncController>(container);
}

}  // namespace zedivi::shell
