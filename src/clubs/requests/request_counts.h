#pragma once

#include <vector>

#include "clubs/chat/user_messages.h"
#include "engine/core/function.h"
#include "engine/rx/observable.h"

// What the requests tell the rest of the clubs: the requests waiting for an answer (to join the player's club, and the
// clubs' invitations to the player), the invitations used up and the accepted invitations. Each count gives 0 at every
// subscription.

namespace zedivi::clubs {

struct INbJoinRequestWaitingStream : virtual IObservable<int> {};
struct INbWaitingRecruitRequestStream : virtual IObservable<int> {};

/// Invitations answered, squashed by a newer one of their club, or left when the player joined a club: the chat server
/// discards each.
struct IConsumeRecruitRequestStream : virtual IObservable<std::vector<chat::IClubRecruitRequest>> {};
/// The server took the player into the club of an accepted invitation.
struct IUserAcceptRecruitSuccessStream : virtual IObservable<Unit> {};
/// The join requests' button to the licence shop, and its label.
inline constexpr char kJoinRequestsBuyLicence[] = "CanvasClubsJoinRequests/Content/BuyLicence";

}  // namespace zedivi::clubs
