#pragma once

#include <memory>
#include <string>
#include <vector>

#include "web/records/user_token.h"

namespace zedivi::social {

/// One group of a gift's recipients.
struct SendGiftsUsers {
  int Count() const { return static_cast<int>(UIds.size()); }
  /// Both throw `std::out_of_range` for a slice that is not inside the list.
  std::vector<std::string> GetRange(int index, int count) const;
  void RemoveRange(int index, int count);

  std::vector<std::string> UIds;
  std::string GroupId;

  void Fields(auto& field) { field("uIds", UIds)("grId", GroupId); }
};

/// A player who can receive a gift now.
struct GiftUser {
  std::string Uid;
  bool IsActive = false;
  /// Whether the player will send to this one; every one is at first.
  bool Selected = true;

  void Fields(auto& field) { field("uid", Uid)("ia", IsActive); }
};

using GiftUserPtr = std::shared_ptr<GiftUser>;

/// The answer of "GetGiftUsers", in the order shown.
struct ListGiftsUsers {
  const std::vector<GiftUser>& Users() const { return users; }
  int Count() const { return static_cast<int>(users.size()); }

  std::vector<GiftUser> users;

  void Fields(auto& field) { field("users", users); }
};

struct SendGiftsUsersRequest : web::BuilderServiceUserToken {
  std::vector<SendGiftsUsers> users;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("users", users);
  }
};

}  // namespace zedivi::social
