#pragma once

#include <string>
#include <vector>

#include "foundation/result/result.h"
#include "users/player_profile.h"
#include "users/user_records.h"
#include "web/endpoints.h"

// The bodies and answers of the players' information calls, which the users' information service posts on the task
// road of the project. An answer that cannot be read is the error.

namespace zedivi::users {

/// The public data of these players, with their pictures at that side in pixels.
std::string UsersInformationBody(const std::vector<std::string>& uids, int pictureSize);
Result<UsersInformationJsonAnswer> ReadUsersInformation(const Result<std::string>& answer);

std::string NicknameBody(const std::string& nickname);
Result<UpdateUserNicknameAnswerJson> ReadNickname(const Result<std::string>& answer);

/// A user id written bare that is not decimal gives the error.
Result<std::string> UserProfileBody(const std::string& userId);
/// A failed call gives a profile whose `Error` is set.
Result<PlayerProfile> ReadUserProfile(const std::string& userId, const Result<std::string>& answer);

}  // namespace zedivi::users
