/*
 * Turns each request about players into one web post: a method writes its record as a JSON body
 * with the user token or signature, sends it through `PostRequest`, and reads the answer into a
 * record or drops its text. The methods share no state beyond the injected client, so they may
 * overlap in any order.
 */
#include "users/users_information_calls.h"

#include "engine/io/json_record.h"
#include "users/endpoints.h"
#include "users/requests.h"
#include "web/bodies.h"
#include "web/client.h"
#include "web/reading.h"
#include "web/records/user_token.h"

namespace zedivi::users {

Task<Result<UsersInformationJsonAnswer>> UsersInformationCalls::PostUsersInformation(std::vector<std::string> uids,
                                                                                     int pictureSize,
                                                                                     CancellationToken token) {
  // The one size goes in as both width and height, so the pictures are asked for as squares.
  const auto body =
      WriteJson(UserInformationRequest{web::UserToken(), std::move(uids), pictureSize, pictureSize, web::kPlatform});
  co_return web::Read<UsersInformationJsonAnswer>(
      co_await PostRequest(kGetUsersInformation, body, MaxRequestBeforeFailure, token));
}

Task<Result<void>> UsersInformationCalls::PostAvatarId(std::string avatarId, CancellationToken token) {
  const auto body = WriteJson(UpdateAvatarIdRequest{web::UserToken(), std::move(avatarId)});
  co_return (co_await PostRequest(kUpdateAvatar, body, MaxRequestBeforeFailure, token)).ForgetResult();
}

Task<Result<void>> UsersInformationCalls::PostPictureType(PictureType pictureType, CancellationToken token) {
  const auto body = WriteJson(UpdatePictureTypeRequest{web::UserToken(), pictureType});
  co_return (co_await PostRequest(kUpdatePictureType, body, MaxRequestBeforeFailure, token)).ForgetResult();
}

// One try: a second would take the nickname again.
Task<Result<UpdateUserNicknameAnswerJson>> UsersInformationCalls::PostNickname(std::string nickname,
                                                                               CancellationToken token) {
  const auto body = WriteJson(web::UpdateUserNicknameRequest{web::Signed(), std::move(nickname)});
  co_return web::Read<UpdateUserNicknameAnswerJson>(co_await PostRequest(kUpdateUserNickname, body, 1, token));
}

// There are two ways to fail. An id that `BareId` refuses ends here as an error, while a failed
// post still gives a profile, with `Error` set and the user id filled in, so a caller has to look
// at both.
Task<Result<PlayerProfile>> UsersInformationCalls::PostUserProfile(std::string userId, CancellationToken token) {
  const auto id = web::BareId(userId);
  if (id.IsErr()) co_return Result<PlayerProfile>::Err(id.Error());
  const auto body = web::FormBody(R"({{ userToken:"{userToken}",uid:{uid}, platform:{platform} }})",
                                  UserProfileRequest{web::UserToken(), id.Value(), web::kPlatform});
  const auto answer = co_await PostRequest(kGetUserProfile, body, 3, token);
  co_return Attempt([&] {
    // The id and the error flag are set first, and a good answer is then read over them.
    PlayerProfile profile{.UserUid = userId, .Error = answer.IsErr()};
    if (answer.IsOk()) ReadJsonInto(answer.Value(), profile);
    return profile;
  });
}

// Hands back the client's task without waiting itself. The body is only a view, so each caller
// keeps its text in a local until the answer has come.
Task<Result<std::string>> UsersInformationCalls::PostRequest(web::Endpoint endpoint, std::string_view body, int nbTry,
                                                             CancellationToken token) {
  return taskClient_->Post(endpoint, body, nbTry, std::move(token));
}

}  // namespace zedivi::users
