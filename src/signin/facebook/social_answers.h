#pragma once

#include <string>

#include "social/friends/friend_invitations.h"

namespace zedivi::signin {

/// An answered friend request's app request, deleted through the run's one way to the social network.
class SocialAppRequests final : public social::ISocialAppRequests {
 public:
  void DeleteAppRequest(Lifetime& owner, const std::string& id, Function<void(std::string)> done) override;
};

}  // namespace zedivi::signin
