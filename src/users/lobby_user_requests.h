#pragma once

#include <string>

#include "engine/rx/observable.h"

// The user ids, in digits, whose names and pictures the lobby's club screens are about to show. The clubs publish
// them; the lobby's user information answers them.

namespace zedivi::users {

/// The members shown on a club's information.
struct IClubsInformationRequestUserInfo : virtual IObservable<std::string> {};
/// The rows of the player's own club's members.
struct IClubsMembersRequestUserInfo : virtual IObservable<std::string> {};
/// The senders of the club chat's bubbles and of the journal's entries.
struct IChatBubbleUserInfoRequestStream : virtual IObservable<std::string> {};
/// The players asking to join the player's club.
struct IJoinRequestsUserInformationStream : virtual IObservable<std::string> {};
/// The clubs' recruiters who invite the player.
struct IRecruitRequestUserInformationStream : virtual IObservable<std::string> {};

}  // namespace zedivi::users
