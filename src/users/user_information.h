#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "engine/core/compact_text.h"

namespace zedivi::users {

enum class PictureType { None = 0, PictureUrl = 1, Avatar = 2, Default = 99 };

struct UserInformation;
using UserInformationPtr = boost::intrusive_ptr<UserInformation>;

/// A player's public data. The cache and every view share one record, which is filled and changed in place. The
/// session keeps every record it met, so a record is one block of 104 bytes, texts included when short, which counts
/// its own holders.
struct UserInformation {
  explicit UserInformation(std::string_view id) : UId(id) {}

  void UpdateInformation(std::string_view name, std::string_view urlImage, std::optional<std::string_view> fbid,
                         users::PictureType pictureType, std::string_view avatarId, int frameId);
  void UpdatePictureType(users::PictureType pictureType, std::string_view avatarId);
  void SetNickname(std::string_view name) { Name = name; }
  void UpdateFrame(int frameId) { FrameId = frameId; }
  /// The player turns out to be a Facebook friend.
  void SetFbId(std::string_view fbId);
  void SetDefault(std::string_view defaultName, bool received);
  void ForceInfoReceive() { InfoReceive = true; }

  /// The cache finds the record by it, so it never changes.
  const CompactText UId;
  CompactText Name;
  /// The address of the picture from the player's sign-in partner.
  CompactText UrlImage;
  /// False while the record is a placeholder.
  bool InfoReceive = false;

 private:
  /// A copy, a snapshot of the fields, starts without holders.
  struct Holders {
    Holders() = default;
    Holders(const Holders&) {}
    Holders& operator=(const Holders&) { return *this; }
    mutable std::atomic<uint32_t> count{0};
  };
  /// In the room after the first flag, where a hole of seven bytes would be.
  Holders holders_;

 public:
  /// None on a new record.
  OptionalText Fbid;
  users::PictureType PictureType = users::PictureType::Default;
  CompactText AvatarId;
  bool IsUserFacebookFriend = false;
  /// 0 for no frame.
  int FrameId = 0;

 private:
  friend void intrusive_ptr_add_ref(const UserInformation* user) noexcept {
    user->holders_.count.fetch_add(1, std::memory_order_relaxed);
  }
  friend void intrusive_ptr_release(const UserInformation* user) noexcept {
    if (user->holders_.count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete user;
  }
};

/// A new record of its own.
inline UserInformationPtr MakeUserInformation(std::string_view uid) {
  return UserInformationPtr(new UserInformation(uid));
}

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
