#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/rx/observable.h"
#include "foundation/result/result.h"
#include "users/user_information.h"

namespace zedivi::users {

struct PlayerProfile;
enum class UpdateUserNicknameResponseCode;

/// The players' public data, by user id.
struct IUsersInformationService {
  virtual ~IUsersInformationService() = default;

  virtual void UnloadAllUsersInfo() = 0;
  /// At once and never null: an unknown user gets a placeholder, which a later batch fills.
  virtual UserInformationPtr GetUserInformation(const std::string& uid) = 0;
  virtual UserInformationPtr GetUserInformation(int uid) = 0;
  virtual std::vector<UserInformationPtr> GetUsersInformation(const std::vector<std::string>& uids) = 0;
  /// Once the data has arrived.
  virtual Task<UserInformationPtr> GetUserInformationTask(std::string uid, CancellationToken token) = 0;
  virtual Task<std::vector<UserInformationPtr>> GetUsersInformationTask(std::vector<std::string> uids,
                                                                        CancellationToken token) = 0;
  virtual void SetUserInformation(UserInformationPtr userInfo) = 0;

  // The signed-in player's own changes.
  virtual Task<Result<void>> UpdateAvatarId(std::string newPictureId, CancellationToken token) = 0;
  virtual Task<Result<void>> UpdatePictureType(PictureType newPictureType, CancellationToken token) = 0;
  virtual Task<Result<UpdateUserNicknameResponseCode>> UpdateUserNickname(std::string newWantedNickname,
                                                                          CancellationToken token) = 0;
  /// Gives the frame that the player had before.
  virtual Task<int> UpdateCurrentUserFrame(int frameId, CancellationToken token) = 0;
};

/// Every record that is stored, received, settled or changed.
struct ISingleUserUpdatedStream : virtual IObservable<UserInformationPtr> {};

struct IPlayerProfileServices {
  virtual ~IPlayerProfileServices() = default;
  /// A failed call gives a profile whose `Error` is set.
  virtual Task<Result<PlayerProfile>> GetUserProfile(std::string userId, CancellationToken token) = 0;
};

}  // namespace zedivi::users
