#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.h"
#include "users/users_information_service.h"

namespace zedivi {

/// A users' service that asks no server: it knows of each player only the record that the test's `Record` gives, and
/// changes nothing.
class StubUsers : public Implements<users::IUsersInformationService> {
 public:
  using User = users::UserInformationPtr;

  User GetUserInformation(const std::string& uid) override { return Record(uid); }
  User GetUserInformation(int uid) override { return Record(std::to_string(uid)); }
  std::vector<User> GetUsersInformation(const std::vector<std::string>& uids) override {
    askedAtOnce.push_back(uids);
    std::vector<User> users;
    for (const std::string& uid : uids) users.push_back(Record(uid));
    return users;
  }
  void UnloadAllUsersInfo() override {}
  void SetUserInformation(User) override {}
  Task<User> GetUserInformationTask(std::string, CancellationToken) override { return {}; }
  Task<std::vector<User>> GetUsersInformationTask(std::vector<std::string>, CancellationToken) override { return {}; }
  Task<Result<void>> UpdateAvatarId(std::string, CancellationToken) override { return {}; }
  Task<Result<void>> UpdatePictureType(users::PictureType, CancellationToken) override { return {}; }
  Task<Result<users::UpdateUserNicknameResponseCode>> UpdateUserNickname(std::string, CancellationToken) override {
    return {};
  }
  Task<int> UpdateCurrentUserFrame(int, CancellationToken) override { return {}; }

  /// Each list of players asked of `GetUsersInformation`.
  std::vector<std::vector<std::string>> askedAtOnce;

 protected:
  virtual User Record(const std::string& uid) = 0;
};

}  // namespace zedivi
