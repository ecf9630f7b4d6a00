/*
 * Answers the lobby screens' requests for league, event and Grand Slam leaderboards. League and
 * Grand Slam requests deliver a held board when they can and otherwise start a coroutine that
 * awaits the web service, sorts the answer, stores it and hands it to the screen; event requests
 * go to the service without looking at a held board. The settings stored by ReceiveLeaguesConfig
 * steer the league requests: outside a running season they yield an empty board, and once a period
 * has ended a league's top restarts the lobby instead of being shown. A failed fetch shows the
 * error popup and also tells the waiting screen.
 */
#include "progression/leaderboard.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "foundation/session/persistent_data.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "web/collaborators.h"
#include "web/reading.h"

namespace zedivi::progression {

using users::LeagueId;
using users::LeagueStatus;
using users::LeagueType;

namespace {

// Turns a league id into an index of the per-league arrays. An id outside 0 to kSlots - 1 throws,
// so callers pass only ids of real leagues.
int SlotOf(LeagueId id) {
  const int slot = static_cast<int>(id);
  if (slot < 0 || slot >= LeaderboardScript::kSlots) throw std::out_of_range("league id");
  return slot;
}

}  // namespace

// `held` is a copy of the caller's slot, so Init merges the answer into that copy and the slot
// itself changes only when ReadInto stores the outcome.
Result<League> ReadLeague(const Result<std::string>& answer, LeagueType type, std::optional<League> held) {
  return answer.MapSafe([type, &held](const std::string& text) {
    if (!held) return League(text, type);
    held->Init(text, type);
    return *std::move(held);
  });
}

void LeaderboardScript::ReceiveLeaguesConfig(const LeagueConfig& lc) {
  // Stored before the receivers are told, so that one which asks for a leaderboard in reply is
  // served by the new settings.
  leaguesConfig_ = lc;
  for (ILeaguesConfigReceiver* receiver : leaguesConfigReceivers_.Get()) receiver->ReceiveLeaguesConfig(lc);
}

// An age equal to the cache time still counts as fresh: with 60 seconds, a league created at 100
// is fresh at 160 and stale just after.
bool LeaderboardScript::IsFresh(const League& league, float cacheTime) {
  return !(cacheTime < UnscaledTime().count() - league.CreatedAt());
}

// A false return can still leave `league` pointing at a stale board; it is null only when the slot
// is empty. The pointer leads into the slot, so a later fetch changes or clears what it shows.
bool LeaderboardScript::TryGetLeague(LeagueId id, const League*& league) const {
  const auto& slot = leagues_.at(SlotOf(id));
  league = slot ? &*slot : nullptr;
  return slot && IsFresh(*slot, leagueCacheTime);
}

bool LeaderboardScript::TryGetFriendLeague(const League*& league) const {
  league = friendLeague_ ? &*friendLeague_ : nullptr;
  return friendLeague_ && IsFresh(*friendLeague_, leagueCacheTime);
}

// Without settings the status counts as NO_SEASON, which is neither of the two tested, so requests
// still go to the service. A pre-season that has run out reads as ranked and gives false too.
bool LeaderboardScript::NoSeasonRunning() const {
  const LeagueStatus status = leaguesConfig_ ? leaguesConfig_->Status() : LeagueStatus::NO_SEASON;
  return status == LeagueStatus::PRE_SEASON || status == LeagueStatus::SEASON_ENDED;
}

void LeaderboardScript::RequestLeagueTop(LeagueId id) {
  const auto& slot = leagues_.at(SlotOf(id));
  if (slot && IsFresh(*slot, leagueCacheTime)) {
    // Even a fresh board is withheld once the period has ended, since its standings are about to
    // be replaced by the result.
    if (leaguesConfig_ && leaguesConfig_->NeedRequestResult()) return RequestLeagueResultWithInitLobby();
    return SendLeagueLeaderboard(*slot);
  }
  if (NoSeasonRunning()) return SendLeagueLeaderboard(League(id, LeagueTypeOf(id)));
  FetchLeagueTop(id).Forget(*this);
}

Task<> LeaderboardScript::FetchLeagueTop(LeagueId id) {
  // The reference points into a member array, so it stays valid across the await while the
  // component lives.
  auto& slot = leagues_.at(SlotOf(id));
  const auto answer = co_await leagueCalls_->RequestLeagueLeaderboard(id, webRequestCancellationToken_.Token());
  if (answer.IsOk()) LogDebug("League:\n{0}", answer.Value());
  if (!ReadInto(slot, ReadLeague(answer, LeagueTypeOf(id), slot), "league leaderboard")) co_return;
  League& league = *slot;
  bool needResult = false;
  if (league.IsCurrentGroup() && leaguesConfig_) {
    // Must be read before the next call, which replaces the end time it depends on. With an old
    // end of 100, a time of 105 and a new end of 700, the old period's result is due, yet asking
    // after the update would say no.
    needResult = leaguesConfig_->NeedRequestResult();
    leaguesConfig_->UpdatePeriodTimeOutAndCurrentLeague(league.TimeEnd(), league.Id);
    LogDebug("#Leaderboard# League timeout {0}s left", league.TimeEnd() - UnscaledTime().count());
  }
  // Sorting comes first because SetUserRewardsAndRank derives bands and missing ranks from list
  // positions.
  SortRankedUsers(league.AllParticipant());
  SetUserRewardsAndRank(league);
  // The second test catches an end time from the answer that has itself already passed.
  if (needResult || (leaguesConfig_ && leaguesConfig_->NeedRequestResult()))
    co_return RequestLeagueResultWithInitLobby();
  SendLeagueLeaderboard(league);
}

void LeaderboardScript::RequestLeagueFriends() {
  // The season is checked before the cache here, so a friends' board that is still young gives way
  // to an empty one when no season runs.
  if (NoSeasonRunning()) return SendLeagueLeaderboard(League(LeagueId::Bronze, LeagueType::FRIENDS));
  if (friendLeague_ && IsFresh(*friendLeague_, leagueCacheTime)) return SendLeagueLeaderboard(*friendLeague_);
  FetchLeagueFriends().Forget(*this);
}

Task<> LeaderboardScript::FetchLeagueFriends() {
  const auto answer = co_await leagueCalls_->RequestLeagueFriends(webRequestCancellationToken_.Token());
  if (!ReadInto(friendLeague_, ReadLeague(answer, LeagueType::FRIENDS, friendLeague_), "friends leagues")) co_return;
  League& league = *friendLeague_;
  if (leaguesConfig_) league.UpdatePeriodTimeOut(leaguesConfig_->TimeSeasonEnd);
  SortRankedUsers(league.AllParticipant());
  SetUserRewardsAndRank(league);
  SendLeagueLeaderboard(league);
}

void LeaderboardScript::RequestLeagueResult(LeagueId id) {
  // A held result is delivered whatever its age; RequestLeagueResultWithInitLobby is what empties
  // these slots.
  if (const auto& slot = leaguesResult_.at(SlotOf(id))) return SendLeagueLeaderboardResult(*slot);
  FetchLeagueResult(id).Forget(*this);
}

Task<> LeaderboardScript::FetchLeagueResult(LeagueId id) {
  auto& slot = leaguesResult_.at(SlotOf(id));
  const auto answer = co_await leagueCalls_->RequestLeagueResultLeaderboard(id, webRequestCancellationToken_.Token());
  if (answer.IsOk()) LogDebug("#Leaderboard# {0}", answer.Value());
  if (!ReadInto(slot, ReadLeague(answer, LeagueTypeOf(id), slot), "league result")) {
    // ReadInto has already told the screen; this signal is for the lobby's start, which may be
    // waiting on the result.
    resultUnavailable.Invoke();
    co_return;
  }
  SortRankedUsers(slot->AllParticipant());
  SetUserRewardsAndRank(*slot);
  SendLeagueLeaderboardResult(*slot);
}

// Stores a usable answer and returns true. An answer that was fetched but could not be read
// empties the slot, while a failed fetch leaves the earlier board in place.
bool LeaderboardScript::ReadInto(std::optional<League>& slot, const Result<League>& answer, const char* what) {
  if (answer.IsErr()) {
    if (answer.Error().Is<JsonError>()) {
      LogError("#Leaderboard# The {0} could not be read: {1}", what, answer.Error().Message());
      slot.reset();
    } else {
      LogError("#Leaderboard# The {0} could not be fetched: {1}", what, answer.Error().Message());
    }
  } else {
    // The id check applies to top 100 boards alone: there, 0 and kSlots are both refused, and
    // other boards pass with any id.
    const League& league = answer.Value();
    // The league's id is the server's: a top of a league that the game does not have is no answer.
    if (!league.IsTop100() || (static_cast<int>(league.Id) > 0 && static_cast<int>(league.Id) < kSlots)) {
      slot = league;
      return true;
    }
    LogError("#Leaderboard# The {0} names league {1}, which does not exist", what, static_cast<int>(league.Id));
    slot.reset();
  }
  // Whoever waits hears of it, rather than waiting for ever.
  errorPopup_->Show();
  leaguesUI_->LeagueRequestFailed();
  return false;
}

void LeaderboardScript::RequestLeagueResultWithInitLobby() {
  // Emptied before the restart, so that the next RequestLeagueResult fetches the new period's
  // result instead of delivering the previous one.
  for (auto& slot : leaguesResult_) slot.reset();
  reinitLobby.Invoke();
}

void LeaderboardScript::RequestEventLeaderboard() {
  // A negative id means no event, just as absent information does. This check also lets
  // FetchEventLeaderboard dereference currentEventInfo_.
  if (!currentEventInfo_ || currentEventInfo_->Id < 0) {
    LogError("No Event, yet leaderboard event requested");
    return eventScreens_->LeaderboardEventFailed();
  }
  FetchEventLeaderboard().Forget(*this);
}

Task<> LeaderboardScript::FetchEventLeaderboard() {
  const auto answer =
      web::Read<Json>(co_await eventCalls_->GetEventTopLeaderboard(webRequestCancellationToken_.Token()));
  try {
    // A failed call is rethrown as a JsonError so that it shares the handler below with an
    // unreadable answer.
    if (answer.IsErr()) throw JsonError(answer.Error().Message());
    const Json& parsed = answer.Value();
    if (leaderboardCurrentEvent_) {
      leaderboardCurrentEvent_->Init(parsed);
    } else {
      leaderboardCurrentEvent_.emplace(parsed, *currentEventInfo_);
    }
  } catch (const JsonError& error) {
    LogError("#Leaderboard# The event's leaderboard cannot be had: {0}", error.what());
    // Init may have thrown partway through, so the board is dropped rather than kept half updated.
    leaderboardCurrentEvent_.reset();
    errorPopup_->Show();
    co_return eventScreens_->LeaderboardEventFailed();
  }
  if (leaderboardCurrentEvent_->IsEventOver()) co_return CurrentEventOver();
  eventScreens_->LeaderboardEventReceived();
}

void LeaderboardScript::RequestGrandSlamStatus(int variantId) {
  const float now = static_cast<float>(UnscaledTime().count());
  const auto fetched = timeGrandSlam_.find(variantId);
  const auto cached = currentGrandSlam_.find(variantId);
  // Both maps are consulted because InvalidateGrandSlamLeaderboard can record a time for a variant
  // that has no board yet. With 30 seconds, a board fetched at 100 is still served at 130.
  if (fetched != timeGrandSlam_.end() && now - fetched->second <= grandSlamCacheTime &&
      cached != currentGrandSlam_.end()) {
    return canvasGrandSlamLeaderboard_->Board().ReceiveGrandSlamCurrent(variantId, cached->second);
  }
  FetchGrandSlamStatus(variantId).Forget(*this);
}

Task<> LeaderboardScript::FetchGrandSlamStatus(int variantId) {
  auto answer =
      co_await grandSlamCalls_->GetGrandSlamLeaderboardStatus(variantId, webRequestCancellationToken_.Token());
  if (answer.IsErr()) {
    // The screen hears of it, or its spinner would wait for ever.
    LogError("#Leaderboard# The Grand Slam's leaderboard of variant {0} cannot be had: {1}", variantId,
             answer.Error().Message());
    errorPopup_->Show();
    co_return canvasGrandSlamLeaderboard_->Board().GrandSlamLeaderboardFailed();
  }
  GrandSlamLeaderboardSlots slots = answer.Value();
  slots.Sort();
  // Stamped on arrival, so the time spent waiting for the service does not count towards the
  // board's age.
  timeGrandSlam_[variantId] = static_cast<float>(UnscaledTime().count());
  currentGrandSlam_[variantId] = slots;
  canvasGrandSlamLeaderboard_->Board().ReceiveGrandSlamCurrent(variantId, currentGrandSlam_[variantId]);
}

void LeaderboardScript::RequestGrandSlamResult(int idSlam, int variantId) {
  // Looked up with find, since indexing would insert an empty board that later requests would take
  // for a held result.
  if (const auto slam = resultGrandSlam_.find(idSlam); slam != resultGrandSlam_.end()) {
    if (const auto variant = slam->second.find(variantId); variant != slam->second.end()) {
      return canvasGrandSlamLeaderboard_->Board().ReceiveGrandSlamResult(idSlam, variantId, variant->second);
    }
  }
  FetchGrandSlamResult(idSlam, variantId).Forget(*this);
}

Task<> LeaderboardScript::FetchGrandSlamResult(int idSlam, int variantId) {
  auto answer =
      co_await grandSlamCalls_->GetGrandSlamLeaderboardResult(idSlam, variantId, webRequestCancellationToken_.Token());
  if (answer.IsErr()) {
    LogError("#Leaderboard# The Grand Slam's result {0} of variant {1} cannot be had: {2}", idSlam, variantId,
             answer.Error().Message());
    errorPopup_->Show();
    co_return canvasGrandSlamLeaderboard_->Board().GrandSlamLeaderboardFailed();
  }
  GrandSlamLeaderboardSlots slots = answer.Value();
  slots.Sort();
  // Stored already sorted, so later requests deliver it as it is. A failure above stores nothing,
  // and the next request tries again.
  auto& stored = resultGrandSlam_[idSlam][variantId] = std::move(slots);
  canvasGrandSlamLeaderboard_->Board().ReceiveGrandSlamResult(idSlam, variantId, stored);
}

void LeaderboardScript::InvalidateGrandSlamLeaderboard(int variantId) {
  // Backdates the stamp by the whole cache time and leaves the board in its map. At 200 with 30
  // seconds the stamp becomes 170, an age that still passes at that same instant.
  timeGrandSlam_[variantId] = static_cast<float>(UnscaledTime().count()) - grandSlamCacheTime;
}

void LeaderboardScript::CurrentEventOver() {
  resetSkin.Invoke();
  RequestEventResult();
}

void LeaderboardScript::RequestEventResult() { FetchEventResult().Forget(*this); }

Task<> LeaderboardScript::FetchEventResult() {
  const auto text = web::Logged("#Leaderboard# Event result: ",
                                co_await eventCalls_->GetEventResult(webRequestCancellationToken_.Token()));
  const auto answer = text.MapSafe([](const std::string& read) {
    EventResultInfo result(Json::Parse(read));
    // Keeps the raw text for the log line written when the player is missing from the result.
    result.answerText = read;
    return result;
  });
  if (answer.IsErr()) {
    LogError("#Leaderboard# The event's result cannot be had: {0}", answer.Error().Message());
    resultEventInformation_.reset();
    errorPopup_->Show();
    eventScreens_->LeaderboardEventFailed();
    co_return resultUnavailable.Invoke();
  }
  resultEventInformation_.emplace(answer.Value());
  resultEventInformation_->Sort(RankedUser::SortRankedFunction);
  const std::string uid = config->GetString(PersistentData::UidKey);
  // A result without the player is treated as a failure: it is dropped, and both the screen and
  // the lobby's start are told.
  if (std::ranges::find(resultEventInformation_->AllUsers, uid, &RankedUser::UId) !=
      resultEventInformation_->AllUsers.end()) {
    co_return eventScreens_->ShowEventResult();
  }
  LogError("User not found ReceivedEventResult => {0}", resultEventInformation_->answerText);
  resultEventInformation_.reset();
  eventScreens_->LeaderboardEventFailed();
  resultUnavailable.Invoke();
}

void LeaderboardScript::SetUserRewardsAndRank(League& league) {
  for (int i = 0; i < static_cast<int>(league.AllParticipant().size()); ++i) {
    RankedUser& user = league.AllParticipant()[i];
    for (const LeagueRewardInfo& band : league.Rewards) {
      // Bands count from 1 and include both ends, while `i` counts from 0: a band from 4 to 10
      // covers indexes 3 to 9. The first match wins, and a user outside the bands keeps the
      // present reward.
      if (band.StartRank - 1 <= i && i < band.EndRank) {
        user.Reward = band.RewardAmount;
        break;
      }
    }
    if (user.Rank == RankedUser::RANK_DEFAULT) user.Rank = i + 1;
  }
}

void LeaderboardScript::SendLeagueLeaderboard(const League& league) { leaguesUI_->ReceiveLeague(league); }

void LeaderboardScript::SendLeagueLeaderboardResult(const League& league) {
  // Fires for a held result too; it carries a balance rather than a gain, so repeating it adds
  // nothing.
  chipsBalanceChanged.Invoke(league.NewChipBalance);
  leaguesUI_->ReceiveLeagueResult(league);
}

}  // namespace zedivi::progression
