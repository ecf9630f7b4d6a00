#include "users/users_information_calls.h"

#include "engine/io/json_record.h"
#include "users/requests.h"
#include "web/bodies.h"
#include "web/reading.h"
#include "web/records/user_token.h"

namespace zedivi::users {

std::string UsersInformationBody(const std::vector<std::string>& uids, int pictureSize) {
  return WriteJson(UserInformationRequest{web::UserToken(), uids, pictureSize, pictureSize, web::kPlatform});
}

Result<UsersInformationJsonAnswer> ReadUsersInformation(const Result<std::string>& answer) {
  return web::Read<UsersInformationJsonAnswer>(answer);
}

std::string NicknameBody(const std::string& nickname) {
  return WriteJson(web::UpdateUserNicknameRequest{web::Signed(), nickname});
}

Result<UpdateUserNicknameAnswerJson> ReadNickname(const Result<std::string>& answer) {
  return web::Read<UpdateUserNicknameAnswerJson>(answer);
}

Result<std::string> UserProfileBody(const std::string& userId) {
  return web::BareId(userId).Map([](const auto& id) {
    return web::FormBody(R"({{ userToken:"{userToken}",uid:{uid}, platform:{platform} }})",
                         UserProfileRequest{web::UserToken(), id, web::kPlatform});
  });
}

Result<PlayerProfile> ReadUserProfile(const std::string& userId, const Result<std::string>& answer) {
  return Attempt([&] {
    PlayerProfile profile{.UserUid = userId, .Error = answer.IsErr()};
    if (answer.IsOk()) ReadJsonInto(answer.Value(), profile);
    return profile;
  });
}

}  // namespace zedivi::users
