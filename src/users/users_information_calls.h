#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/di/inject.h"
#include "foundation/result/result.h"
#include "users/player_profile.h"
#include "users/user_records.h"
#include "web/client.h"

namespace zedivi::users {

/// The web calls behind the players' information, which the users' information service asks. Each answers a record,
/// or the error when the call failed or its answer cannot be read.
struct IUsersInformationCalls {
  virtual ~IUsersInformationCalls() = default;

  /// The public data of these players, with their pictures at that side in pixels.
  virtual Task<Result<UsersInformationJsonAnswer>> PostUsersInformation(std::vector<std::string> uids, int pictureSize,
                                                                        CancellationToken token) = 0;
  // The signed-in player's own changes; the first two read nothing of the answer.
  virtual Task<Result<void>> PostAvatarId(std::string avatarId, CancellationToken token) = 0;
  virtual Task<Result<void>> PostPictureType(PictureType pictureType, CancellationToken token) = 0;
  virtual Task<Result<UpdateUserNicknameAnswerJson>> PostNickname(std::string nickname, CancellationToken token) = 0;
  /// A failed call gives a profile whose `Error` is set; a user id written bare that is not decimal gives the error,
  /// and nothing is sent.
  virtual Task<Result<PlayerProfile>> PostUserProfile(std::string userId, CancellationToken token) = 0;
};

/// These calls on the project's task road, for the whole session.
class UsersInformationCalls final : public Implements<IUsersInformationCalls> {
 public:
  static constexpr int MaxRequestBeforeFailure = 10;

  Task<Result<UsersInformationJsonAnswer>> PostUsersInformation(std::vector<std::string> uids, int pictureSize,
                                                                CancellationToken token) override;
  Task<Result<void>> PostAvatarId(std::string avatarId, CancellationToken token) override;
  Task<Result<void>> PostPictureType(PictureType pictureType, CancellationToken token) override;
  Task<Result<UpdateUserNicknameAnswerJson>> PostNickname(std::string nickname, CancellationToken token) override;
  Task<Result<PlayerProfile>> PostUserProfile(std::string userId, CancellationToken token) override;

 private:
  Task<Result<std::string>> PostRequest(web::Endpoint endpoint, std::string_view body, int nbTry,
                                        CancellationToken token);

  Inject<web::TaskClient> taskClient_;
};

}  // namespace zedivi::users
