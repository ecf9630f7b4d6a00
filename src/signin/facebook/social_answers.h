#pragma once

#include <string>

#include "social/friends/friend_invitations.h"
#include "social/message_center/share_gift.h"

namespace zedivi::signin {

/// The share gift's story, through the run's one way to the social network.
class ShareGiftStory final : public social::IShareGiftStory {
 public:
  bool IsLoggedIn() const override;
  void PostFreeGift(Lifetime& owner, int reward, Function<void(std::string, std::string)> done) override;
};

/// An answered friend request's app request, deleted through the run's one way to the social network.
class SocialAppRequests final : public social::ISocialAppRequests {
 public:
  void DeleteAppRequest(Lifetime& owner, const std::string& id, Function<void(std::string)> done) override;
};

}  // namespace zedivi::signin
