#pragma once

#include "clubs/records/joining.h"
#include "engine/core/event.h"

// How a join request's row asks for its applier's history of clubs.

namespace zedivi::clubs {

/// The rows of the join requests, bound each under this id, so that the history hears them.
inline constexpr char kJoinRequestExposers[] = "ClubsJoinRequest/JoinRequestExposer";

/// A row that asks for the history of the player it shows.
struct IUserClubJoinHistoryRequester {
  virtual ~IUserClubJoinHistoryRequester() = default;
  /// Raised with the applier's id when the row's history control is tapped.
  Event<clubs::GetUserClubJoinHistoryRequest> GetUserClubJoinHistoryRequest;
};

}  // namespace zedivi::clubs
