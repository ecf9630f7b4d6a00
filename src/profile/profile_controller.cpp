/*
 * Loads one player's profile from four separate reads and drives the screen that shows it. An
 * accepted request stores the uid and the wanted tab, then raises an event; the state machine
 * answers with a new state, and OnState does the work of that state. Loading starts the reads,
 * whose results collect in the shared members, and once all have succeeded the view is filled and
 * the event for the wanted tab is raised. The three status members follow the profile, season and
 * career reads, and the history buttons test the last two. Subclasses supply the view, the choice
 * of requests and the animations.
 */
#include "profile/profile_controller.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "progression/league.h"

namespace zedivi::profile {
namespace {

constexpr char kProfileError[] = "Error network get profile";
constexpr char kSeasonError[] = "Error in current season stats";
constexpr char kHistoryError[] = "Error in historical stats";

/// The counts that the season's answer and the career's both give, under the same names.
template <class Answer>
void SetCounts(users::ProfileStats& stats, const Answer& answer) {
  stats.VictoryCount = answer.Wins;
  stats.Lose = answer.Loses;
  // The divisor is at least 1, so a player without games gets 0 rather than a division by zero.
  // With 3 wins and 1 loss this gives 300.0 / 4 = 75.
  stats.VictoryPercent = static_cast<float>(answer.Wins * 100.0 / std::max(1, answer.Wins + answer.Loses));
  stats.VictoryStreak = answer.BestWinStreak;
  stats.CapotsCount = answer.Capots;
}

}  // namespace

using enum PlayerProfileState;
using enum PlayerProfileEvent;

void PlayerProfileAbstractController::WireView(PlayerProfileScript& view) {
  view.buttonClose->Clicked().Connect(*this, [this] { Raise(WantToClose); });
  view.fullscreenPopupScript->onCloseFullscreenPopup.Connect(*this, [this] { Raise(WantToClose); });
  // Clicks do nothing until the matching answer has arrived, so a history left from an earlier
  // profile cannot open while a new one loads. This button opens the periods of the running
  // season; the past seasons belong to the next one.
  view.buttonLeagueHistory->Clicked().Connect(*this, [this] {
    if (statusSeason == DataStatus::Receive) {
      canvasProfileHistory->History().ReceiveSeasonHistory(seasonHistory, endSeason);
    }
  });
  view.buttonPastSeasons->Clicked().Connect(*this, [this] {
    if (statusHistory == DataStatus::Receive) canvasProfileHistory->History().ReceiveLeagueHistory(leagueHistory);
  });
}

void PlayerProfileAbstractController::Dispose() {
  AbstractController::Dispose();
  currentPlayerShown = nullptr;
}

void PlayerProfileAbstractController::InitializeController() {
  wantToShowPlayerProfileStream
      ->Filter([this](const users::PlayerProfileShowParameters& request) { return CheckIfShowProfile(request); })
      .Subscribe(*this, [this](const users::PlayerProfileShowParameters& request) {
        // With online mode off the request is dropped before anything is stored, and the machine
        // stays where it is.
        if (!config->GetBoolean(kOnlineModeKey)) return;
        // Both values must be stored before the event is raised: the Loading state reads the uid,
        // and the end of the load reads the wanted tab.
        uidWantToShow = request.Uid;
        stateWantToShow = request.WantedState;
        Raise(WantToOpen);
      });
  // The first value emitted is skipped, so OnState runs from the second one on.
  stateMachine.AsObservable().Skip(1).Subscribe(*this, [this](PlayerProfileState state) { OnState(state); });
  avatarSpriteUpdateStream
      ->Filter([this](const users::AvatarSpriteInfoPtr& info) {
        // Pictures of other players pass through this stream too. Until a load succeeds
        // currentPlayerShown is null, and updates are then ignored.
        return info && currentPlayerShown && info->Uid == currentPlayerShown->UId;
      })
      .Subscribe(*this, [this](const users::AvatarSpriteInfoPtr& info) { UpdateUserAvatar(info); });
  removeFriendConfirmedStream->Subscribe(
      *this, [this](const users::RemoveFriendConfirmed& confirmed) { RemoveFriendConfirm(confirmed); });
}

void PlayerProfileAbstractController::HideAllScreens() {
  PlayerProfileScript& view = playerProfileScript();
  for (const Ref<Node>& screen : {view.screenStats, view.screenFriends, view.screenTrophy, view.screenTransaction,
                                  view.screenOptions, view.clubsArea, view.noClubArea}) {
    // A view may leave some of these screens unset, hence the test.
    if (screen) screen->SetActive(false);
  }
}

void PlayerProfileAbstractController::OnState(PlayerProfileState state) {
  PlayerProfileScript& view = playerProfileScript();
  // Forgets all earlier answers, which also makes the two history buttons inert again.
  const auto resetStatuses = [this] { status = statusSeason = statusHistory = DataStatus::NotSend; };
  switch (state) {
    case Closed:
      HideAllScreens();
      currentPlayerShown = nullptr;
      currentProfile.reset();
      view.GetNode().SetActive(false);
      break;
    case Loading:
      HideAllScreens();
      ShowSpinner(true);
      // The reset comes before the request, which sets the same members to Waiting; the other way
      // round it would wipe that out.
      resetStatuses();
      RequestStatsAndProfileData(uidWantToShow, Token()).Forget(*this);
      break;
    case LoadingToClose:
      ShowSpinner(false);
      resetStatuses();
      // Raises the next event from inside the handler, then returns so that no animation is
      // requested for this passing state.
      Raise(ErrorHandled);
      return;
    case LoadingToStats:
    case LoadingToFriends:
    case LoadingToTrophies:
    case LoadingToTransactions:
    case LoadingToOptions: {
      // TabOf(state) indexes this array, so its order must stay that of the tab numbers:
      // statistics first, options last.
      const Ref<Node> screens[] = {view.screenStats, view.screenFriends, view.screenTrophy, view.screenTransaction,
                                   view.screenOptions};
      AnimationHelper::InitBeforeOpen(*view.top, *view.content, *screens[TabOf(state)]);
      view.GetNode().SetActive(true);
      ShowSpinner(false);
      break;
    }
    default: break;
  }
  // The machine hears AnimationComplete when the sequence ends. For a state whose subclass returns
  // no sequence, nothing is raised here.
  if (std::optional<TweenSequence> sequence = GetAnimationScreen(state)) {
    sequence->OnComplete([this] { Raise(AnimationComplete); });
  }
}

void PlayerProfileAbstractController::ShowSpinner(bool show) {
  // Passes on changes alone. Calls are not counted: after two calls with true, a single false
  // hides the spinner.
  if (show == spinnerVisible) return;
  spinnerVisible = show;
  playerProfileShowSpinnerSetter->ShowSpinnerProfile(show);
}

void PlayerProfileAbstractController::UpdatePlayerName(const std::string& name) {
  playerProfileScript().inputFieldManager->InputField().SetText(name);
}

void PlayerProfileAbstractController::UpdateUserAvatar(const users::AvatarSpriteInfoPtr& info) {
  if (info) playerProfileScript().imageUser->SetAvatarInfo(*info);
}

Task<> PlayerProfileAbstractController::RequestStatsAndProfileData(std::string uid, CancellationToken token) {
  // Shows the picture the service already has, if any, without waiting for the reads below; a
  // later one arrives through the avatar stream.
  UpdateUserAvatar(usersAvatarService->GetUserAvatarInfo(uid));
  status = statusSeason = statusHistory = DataStatus::Waiting;
  // All four tasks are created before the first is awaited. The three guarded ones turn an
  // exception into false, while this one needs its own try block below.
  Task<users::UserInformationPtr> information = usersInformationService->GetUserInformationTask(uid, token);
  Task<bool> profile = Guarded(kProfileError, ReceiveUserProfile(uid, token));
  Task<bool> season = Guarded(kSeasonError, ReceiveCurrentSeasonStats(uid, token));
  Task<bool> history = Guarded(kHistoryError, ReceiveHistoricalStats(uid, token));
  users::UserInformationPtr user;
  try {
    user = co_await information;
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& error) {
    LogError("Error network get user information: {0}", error.what());
  }
  // Each result is awaited before any is judged, so one failed read does not leave the others
  // unawaited.
  const bool read = co_await profile, seasonRead = co_await season, historyRead = co_await history;
  // The profile's own record is published only once the rest of it is known, so that its listeners find the player.
  if (!read || !seasonRead || !historyRead || !user) {
    // A read that returned false has already raised ErrorLoadingData through Failed. A missing
    // user has so far been logged at most, so the event is raised here.
    if (!user) Raise(ErrorLoadingData);
    co_return;
  }
  currentPlayerShown = user;
  playerProfileSetter->SetPlayerProfile(*currentProfile);
  CheckStatsAndProfileReceived();
  using enum users::ProfileScreenRequest;
  switch (stateWantToShow) {
    case Friends: Raise(LoadFriends); break;
    case Trophies: Raise(LoadTrophies); break;
    case Transactions: Raise(LoadTransactions); break;
    case Options: Raise(LoadOptions); break;
    // The statistics tab also serves any request that has no case of its own.
    default: Raise(LoadStats); break;
  }
}

// Returns false so that a read can log, raise the event and end in one statement.
bool PlayerProfileAbstractController::Failed(const char* message) {
  LogError("{0}", message);
  Raise(ErrorLoadingData);
  return false;
}

Task<bool> PlayerProfileAbstractController::Guarded(const char* error, Task<bool> read) {
  try {
    co_return co_await std::move(read);
  } catch (const OperationCanceled&) {
    // A cancel is no loading error: it passes through without a log line or an ErrorLoadingData
    // event.
    throw;
  } catch (const std::exception& failure) {
    LogError("{0}: {1}", error, failure.what());
  }
  co_return Failed(error);
}

Task<bool> PlayerProfileAbstractController::ReceiveUserProfile(std::string uid, CancellationToken token) {
  const auto answer = co_await playerProfileServices->GetUserProfile(uid, token);
  // Two failures count here: the call itself failing, and an answer that arrives but carries an
  // error.
  if (answer.IsErr() || answer.Value().Error) co_return Failed(kProfileError);
  currentProfile = answer.Value();
  status = DataStatus::Receive;
  co_return true;
}

Task<bool> PlayerProfileAbstractController::ReceiveCurrentSeasonStats(std::string uid, CancellationToken token) {
  const auto answer = co_await seasonStats_->GetCurrentSeasonStats(uid, token);
  if (answer.IsErr()) co_return Failed(kSeasonError);
  const progression::LeagueSeasonJson& season = answer.Value();
  endSeason = season.EndDate;
  SetCounts(seasonStats, season);
  // The controller is reused from one profile to the next, so the previous player's periods must
  // go first.
  seasonHistory.clear();
  for (const auto& period : season.SeasonHistory) seasonHistory.emplace_back(period);
  // The periods come oldest first, so the last one gives the present league. A season without
  // periods gives None.
  seasonStats.LeagueId = seasonHistory.empty() ? users::LeagueId::None : seasonHistory.back().Id;
  statusSeason = DataStatus::Receive;
  co_return true;
}

Task<bool> PlayerProfileAbstractController::ReceiveHistoricalStats(std::string uid, CancellationToken token) {
  const auto answer = co_await historicalStats_->GetHistoricalStats(uid, token);
  if (answer.IsErr()) co_return Failed(kHistoryError);
  SetCounts(historyStats, answer.Value().Statistics);
  leagueHistory.clear();
  // Looks for the highest league ever reached, starting from Bronze, which therefore also stands
  // for a player with no past season.
  historyStats.LeagueId = users::LeagueId::Bronze;
  for (const auto& past : answer.Value().SeasonHistories) {
    leagueHistory.emplace_back(past);
    historyStats.LeagueId = std::max(historyStats.LeagueId, past.LeagueId);
  }
  statusHistory = DataStatus::Receive;
  co_return true;
}

// Expects the reads to have succeeded and currentPlayerShown to be set, since it uses that pointer
// without a test.
void PlayerProfileAbstractController::CheckStatsAndProfileReceived() {
  PlayerProfileScript& view = playerProfileScript();
  // An end time of 0 hides the end date, which a career does not have.
  SetStats(*view.historicalStatsExposer, historyStats, 0);
  SetStats(*view.seasonStatsExposer, seasonStats, endSeason);
  view.imageLeague->SetSprite(view.spritesAllLeague->GetLeagueSprite(seasonStats.LeagueId));
  view.imageLeague->SetEnabled(true);
  view.leagueName->SetText(view.spritesAllLeague->GetLeagueName(seasonStats.LeagueId));
  view.textIdUser->SetText(Localize(ProfileId, {{"%ID%", currentPlayerShown->UId}}));
  UpdatePlayerName(currentPlayerShown->Name);
  SetActionButtons();
}

void PlayerProfileAbstractController::SetStats(StatsExposer& exposer, const users::ProfileStats& stats,
                                               int32_t endTime) {
  auto& localization = LocalizationManager::Instance();
  exposer.end->GetNode().SetActive(endTime > 0);
  if (endTime > 0) {
    exposer.end->SetText(Localize("PROFILE_END_SEASON") + " " + localization.GetDate(endTime) + " (" +
                         localization.GetHourOfDay(endTime) + ")");
  }
  exposer.gamesCount->SetText(localization.GetNumberStringFormat(stats.PlayCount()));
  exposer.victoriesCount->SetText(localization.GetNumberStringFormat(stats.VictoryCount));
  exposer.victoriesStreak->SetText(localization.GetNumberStringFormat(stats.VictoryStreak));
  exposer.capotsCount->SetText(localization.GetNumberStringFormat(stats.CapotsCount));
  exposer.victoriesPercent->SetText(localization.GetNumberStringFormat(stats.VictoryPercent, 2, true) + "%");
}

// Asks for confirmation, then removes the friend. The returned task ends normally both after a
// refusal and after the request has been answered; a cancel during the request comes out as
// OperationCanceled.
Task<> PlayerProfileAbstractController::RequestRemoveFriend(users::UserInformationPtr friendToRemove) {
  // The player's answer, once: the back key refuses.
  const auto answerChannel = std::make_shared<Subject<bool>>();
  const Subscription disposeChannel([answerChannel] { answerChannel->Dispose(); });
  auto& question = *playerProfileScript().confirmRemoveFriendPopupConfig;
  question.SetKeyValueToReplace({{"%USER_NAME%", friendToRemove->Name}});
  // Both handlers are attached before the popup shows, so that no answer can come before someone
  // listens.
  question.AddOnAnswer(*this, [answerChannel](bool answer) { answerChannel->OnNext(answer); });
  question.AddOnBackFunction(*this, [answerChannel] { answerChannel->OnNext(false); }, true);
  popupManager->ShowPopup(question);
  // Takes the first answer alone. A refusal ends here, before any spinner or request.
  if (!co_await Observable<bool>(*answerChannel).FirstAsync(Token())) co_return;
  ShowSpinner(true);
  // A cancel comes back as an empty result instead of an exception, which lets the spinner be
  // hidden before the cancel is thrown again below.
  const auto removal =
      co_await UnlessCanceled(removeFriendsRequestService->RequestRemoveFriend(friendToRemove->UId, Token()));
  ShowSpinner(false);
  if (!removal) throw OperationCanceled();
}

}  // namespace zedivi::profile
