#pragma once

#include "users/lobby_user_requests.h"

// The user ids, in digits, whose names and pictures the other clubs' rows need: the members shown on a club's
// information (`IClubsInformationRequestUserInfo`), the players asking to join, and the clubs' recruiters.

namespace zedivi::clubs {

using IJoinRequestsUserInformationStream = users::IJoinRequestsUserInformationStream;
using IRecruitRequestUserInformationStream = users::IRecruitRequestUserInformationStream;

}  // namespace zedivi::clubs
