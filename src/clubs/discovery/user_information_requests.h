#pragma once

#include <string>

#include "engine/rx/observable.h"

// The user ids, in digits, whose names and pictures the other clubs' rows need: the members shown on a club's
// information (`IClubsInformationRequestUserInfo`), the players asking to join, and the clubs' recruiters.

namespace zedivi::clubs {

struct IJoinRequestsUserInformationStream : virtual IObservable<std::string> {};
struct IRecruitRequestUserInformationStream : virtual IObservable<std::string> {};

}  // namespace zedivi::clubs
