#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/unordered/unordered_flat_set.hpp>

namespace zedivi::users {

enum class PictureType { None = 0, PictureUrl = 1, Avatar = 2, Default = 99 };

/// A player's public data. The cache and every view share one record, which is filled and changed in place.
struct UserInformation {
  explicit UserInformation(std::string id) : UId(std::move(id)) {}

  void UpdateInformation(std::string name, std::string urlImage, std::optional<std::string> fbid,
                         users::PictureType pictureType, std::string avatarId, int frameId);
  void UpdatePictureType(users::PictureType pictureType, std::string avatarId);
  void SetNickname(std::string name) { Name = std::move(name); }
  void UpdateFrame(int frameId) { FrameId = frameId; }
  /// The player turns out to be a Facebook friend.
  void SetFbId(std::string fbId);
  void SetDefault(std::string defaultName, bool received);
  void ForceInfoReceive() { InfoReceive = true; }

  /// The cache finds the record by it, so it never changes.
  const std::string UId;
  std::string Name;
  /// The address of the picture from the player's sign-in partner.
  std::string UrlImage;
  std::optional<std::string> Fbid;
  std::string AvatarId;
  users::PictureType PictureType = users::PictureType::Default;
  /// 0 for no frame.
  int FrameId = 0;
  /// False while the record is a placeholder.
  bool InfoReceive = false;
  bool IsUserFacebookFriend = false;
};

using UserInformationPtr = std::shared_ptr<UserInformation>;

/// The records by user id, each found by its own id: a record and one slot, with no copy of the id beside it.
class UserInformationCache {
 public:
  UserInformationPtr Find(std::string_view uid) const;
  /// The user's record, a new placeholder when there was none.
  UserInformationPtr FindOrMake(const std::string& uid);
  /// Keeps this record for its user, in place of the one before.
  void Set(UserInformationPtr user);
  /// Gives back the set's storage too.
  void Clear() { records_ = {}; }
  size_t Size() const { return records_.size(); }

 private:
  struct ById {
    using is_transparent = void;
    static std::string_view Of(std::string_view uid) { return uid; }
    static std::string_view Of(const UserInformationPtr& user) { return user->UId; }
    size_t operator()(const auto& key) const { return boost::hash<std::string_view>()(Of(key)); }
    bool operator()(const auto& left, const auto& right) const { return Of(left) == Of(right); }
  };

  boost::unordered_flat_set<UserInformationPtr, ById, ById> records_;
};

}  // namespace zedivi::users
