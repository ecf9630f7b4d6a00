/*
 * Passes the grand slam, league and event requests to competitionCalls_ and returns its tasks or
 * lets it answer the callback. Nothing is parsed, checked or kept here: a Result of a record comes
 * back in that form from the callee, and a Result of a string leaves the reading to the caller.
 * Tokens, lists and strings are moved on, while ids are copied as plain numbers.
 */
#include "progression/competition_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

Task<Result<progression::GrandSlamInformation::VariantInfo>> Webservice::GetGrandSlamInfo(
    int variantId, CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamInfo(variantId, std::move(cancellationToken));
}

Task<Result<progression::GrandSlamInformation::UserGamesStatus>> Webservice::GetGrandSlamUserGamesStatus(
    int variantId, CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamUserGamesStatus(variantId, std::move(cancellationToken));
}

// Takes no id, whereas GetGrandSlamUserResult names a slam; both answer with the same record type,
// so the type alone does not tell a caller which of the two it holds.
Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserStatus(CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamUserStatus(std::move(cancellationToken));
}

Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserResult(int slamId,
                                                                                  CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamUserResult(slamId, std::move(cancellationToken));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardStatus(
    int variantId, CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamLeaderboardStatus(variantId, std::move(cancellationToken));
}

// Both ids are plain ints, so swapping them still compiles. The slam comes first and the variant
// second, here and in the call below.
Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardResult(
    int slamId, int variantId, CancellationToken cancellationToken) {
  return competitionCalls_->GetGrandSlamLeaderboardResult(slamId, variantId, std::move(cancellationToken));
}

Task<Result<progression::GrandSlamSubscribeAnswer>> Webservice::GrandSlamSubscribe(
    int variantId, CancellationToken cancellationToken) {
  return competitionCalls_->GrandSlamSubscribe(variantId, std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::RequestLeagueFriends(CancellationToken cancellationToken) {
  return competitionCalls_->RequestLeagueFriends(std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::RequestLeagueLeaderboard(users::LeagueId lId,
                                                               CancellationToken cancellationToken) {
  return competitionCalls_->RequestLeagueLeaderboard(lId, std::move(cancellationToken));
}

// Has the same parameters and return type as RequestLeagueLeaderboard, so the compiler will not
// notice if one is called for the other.
Task<Result<std::string>> Webservice::RequestLeagueResultLeaderboard(users::LeagueId lId,
                                                                     CancellationToken cancellationToken) {
  return competitionCalls_->RequestLeagueResultLeaderboard(lId, std::move(cancellationToken));
}

// The answer goes to the callback and not to a task, so there is no cancellation token to pass.
// The return only forwards a void call.
void Webservice::GetLeagueSeasonResult(RequestCallback callback) {
  return competitionCalls_->GetLeagueSeasonResult(std::move(callback));
}

// The list is taken by value and moved on, so a caller that is done with its own can move it in
// and save a copy. An empty list is passed on as it is.
Task<Result<progression::UsersLeagueJson>> Webservice::GetUsersLeagueId(std::vector<int> uids,
                                                                        CancellationToken cancellationToken) {
  return competitionCalls_->GetUsersLeagueId(std::move(uids), std::move(cancellationToken));
}

// The user id is text here, while GetUsersLeagueId takes its ids as ints, so a caller holding a
// number has to convert it first.
Task<Result<progression::LeagueSeasonJson>> Webservice::GetCurrentSeasonStats(std::string userId,
                                                                              CancellationToken cancellationToken) {
  return competitionCalls_->GetCurrentSeasonStats(std::move(userId), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetEventTopLeaderboard(CancellationToken cancellationToken) {
  return competitionCalls_->GetEventTopLeaderboard(std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetEventResult(CancellationToken cancellationToken) {
  return competitionCalls_->GetEventResult(std::move(cancellationToken));
}

// The event is named by a 64-bit id; storing it in an int on the way here could cut it short. The
// callback comes last, unlike in the lobby and friend calls that take further arguments.
void Webservice::GetEventLeaderboard(int64_t eventId, RequestCallback callback) {
  return competitionCalls_->GetEventLeaderboard(eventId, std::move(callback));
}

void Webservice::GetCurrentEventRewards(RequestCallback callback) {
  return competitionCalls_->GetCurrentEventRewards(std::move(callback));
}

void Webservice::GetLeaderboard(RequestCallback callback) {
  return competitionCalls_->GetLeaderboard(std::move(callback));
}

}  // namespace zedivi::webservice
