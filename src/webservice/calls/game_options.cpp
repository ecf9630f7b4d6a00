/*
 * Hands the room info, tutorial and game rating calls to gameCalls_, which must already be set.
 * Results come back by callback or by the delegate's own Task.
 */
#include "lobby/game_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

void Webservice::GetUserRoomInfo(AnswerCallback<lobby::UserRoomInfo> callback) {
  return gameCalls_->GetUserRoomInfo(std::move(callback));
}

// The callback comes before the variant here, and variant is passed on unchecked.
void Webservice::ValidateTutorialDisplay(AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                                         protocol::GameVariant variant) {
  return gameCalls_->ValidateTutorialDisplay(std::move(callback), variant);
}

Task<Result<lobby::CanUserRateGameAnswer>> Webservice::CanUserRateGame(CancellationToken cancellationToken) {
  return gameCalls_->CanUserRateGame(std::move(cancellationToken));
}

Task<Result<lobby::ValidateGameRatingAnswer>> Webservice::ValidateGameRating(CancellationToken cancellationToken) {
  return gameCalls_->ValidateGameRating(std::move(cancellationToken));
}

}  // namespace zedivi::webservice
