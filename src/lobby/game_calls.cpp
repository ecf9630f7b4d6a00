/*
 * Turns four service calls into web requests and reads their answers into typed records. Two
 * older-shaped calls take a callback and return at once; the two rating calls are tasks that yield
 * a Result.
 */
#include "lobby/game_calls.h"

#include "lobby/endpoints.h"
#include "lobby/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::lobby {

using namespace web;

void GameCalls::GetUserRoomInfo(AnswerCallback<lobby::UserRoomInfo> callback) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform} }})", Signed());
  // An error answer is read too, so the callback hears of it in the same way as of a normal one.
  client_->Send(lobby::kGetUserRoomInfo, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

void GameCalls::ValidateTutorialDisplay(AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                                        protocol::GameVariant variant) {
  // The names in the template must match the fields of the request record that fills it.
  const auto body = FormBody(R"({{ userToken: "{userToken}",variantId :{variantId}}})",
                             lobby::ValidateTutorialDisplayRequest{UserToken(), variant});
  client_->Send(lobby::kValidateTutorialDisplay, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

Task<Result<lobby::CanUserRateGameAnswer>> GameCalls::CanUserRateGame(CancellationToken token) {
  // The token is handed to the post, and reading starts once the post has completed.
  co_return Read<lobby::CanUserRateGameAnswer>(
      co_await client_->Post(lobby::kCanUserRateGame, WriteJson(Signed()), token));
}

Task<Result<lobby::ValidateGameRatingAnswer>> GameCalls::ValidateGameRating(CancellationToken token) {
  co_return Read<lobby::ValidateGameRatingAnswer>(
      co_await client_->Post(lobby::kValidateGameRating, WriteJson(Signed()), token));
}

}  // namespace zedivi::lobby
