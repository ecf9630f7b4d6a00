#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clubs/discovery/user_information_requests.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "engine/rx/observable.h"

// What the other clubs' screens see of a club's information: asking for a club, which opens its canvas once it is
// known, the information fetched and cached, and the join requests made from it.

namespace zedivi::clubs {

/// A club's information as the cache holds it: one object per club, which later answers update in place.
using ClubsInformationsPtr = std::shared_ptr<ClubsInformations>;
/// The cache: one list for the scene, emitted again as it changes.
using ClubsInformationsList = std::shared_ptr<std::vector<ClubsInformationsPtr>>;
/// The overviews of the clubs that the search looked at, kept as the information is.
using ClubOverviewPtr = std::shared_ptr<ClubOverview>;
using ClubOverviewList = std::shared_ptr<std::vector<ClubOverviewPtr>>;

/// Opens a club's information canvas, from the search, the top clubs or an invitation. The id -1 is never fetched.
struct IClubsInformationsRequestSetter {
  virtual ~IClubsInformationsRequestSetter() = default;
  virtual void SetClubIdRequest(int64_t request) = 0;
};
struct IClubsInformationsRequestStream : virtual IObservable<int64_t> {};
/// The clubs that must be fetched.
struct IClubsInformationsWebrequestStream : virtual IObservable<int64_t> {};
/// Every club's information received, whatever club was asked last.
struct IClubsInformationsStream : virtual IObservable<ClubsInformationsPtr> {};
/// The end of each failed fetch.
struct IClubsInformationsFetchFailedStream : virtual IObservable<Unit> {};
struct IClubsInformationsCacheStream : virtual IObservable<ClubsInformationsList> {};
/// The cached entry of the club asked for last: the one that the canvas shows.
struct IClubsInformationsFromRequestStream : virtual IObservable<ClubsInformationsPtr> {};
struct IClubsOverviewStream : virtual IObservable<ClubOverviewPtr> {};
struct IClubsOverviewSetter {
  virtual ~IClubsOverviewSetter() = default;
  virtual void SetNewOverview(ClubOverviewPtr overview) = 0;
};
struct IClubsListOverviewStream : virtual IObservable<ClubOverviewList> {};
/// The coat of arms of each overview fetched, as a record of its club.
struct IClubsOverviewCoatOfArmStream : virtual IObservable<CoatOfArmPtr> {};
/// The members whose names and avatars the canvas needs, as user ids in digits.
using IClubsInformationRequestUserInfo = users::IClubsInformationRequestUserInfo;
struct IClubsInformationsRequestCloseStream : virtual IObservable<Unit> {};
/// Each end of the canvas's closing.
struct IClubsInformationsClosedStream : virtual IObservable<Unit> {};

/// The club whose join button was tapped.
struct IWantToSubcribeToClubStream : virtual IObservable<int64_t> {};
/// Each answer to a join request; none after a failed call.
struct IClubJoinRequestAnswerStream : virtual IObservable<std::optional<SendJoinRequestAnswer>> {};
struct IClubJoinRequestAnswserSetter {
  virtual ~IClubJoinRequestAnswserSetter() = default;
  virtual void SetJoinRequestAnswer(std::optional<SendJoinRequestAnswer> answer) = 0;
};

}  // namespace zedivi::clubs
