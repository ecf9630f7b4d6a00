#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clubs/records/members.h"
#include "clubs/records/status_answer.h"

// The two ways into a club: a player asks and the staff answers, or a member invites and the player answers.

namespace zedivi::clubs {

struct SendJoinClubRequest : RequestAboutClub {};

enum class SendJoinClubEnum { Success = 1, AlreadyMember = 2, NoClub = 3, IsPrivate = 5, UnknownError = 99 };
struct SendJoinRequestAnswer : StatusAnswer<SendJoinClubEnum> {};

/// A staff member's decision on one request.
struct JoinRequestUserAnswer {
  int ApplierId = 0;
  bool Accept = false;
};

struct ValidateJoinClubRequest : RequestAboutUser {
  bool accept = false;

  void Fields(auto& field) {
    RequestAboutUser::Fields(field);
    field("accept", accept);
  }
};

enum class ValidateJoinClubStatusEnum {
  Success = 1,
  AlreasyMember = 2,
  UnknownClub = 3,
  NotEnoughRight = 4,
  FullClub = 5,
  Unknown = 99
};
struct ValidateJoinClubAnswer : StatusAnswer<ValidateJoinClubStatusEnum> {};

struct SendRecruitUserRequest : RequestAboutUser {};

enum class SendRecruitUserRequestStatus {
  Success = 1,
  AlreadyMemberClub = 2,
  NotEnoughRight = 3,
  NotEnoughtGame = 4,
  UnknownError = 99
};
struct SendRecruitUserRequestAnswer : StatusAnswer<SendRecruitUserRequestStatus> {};

struct ValidateRecruitUserRequest : RequestAboutClub {
  bool accept = false;

  void Fields(auto& field) {
    RequestAboutClub::Fields(field);
    field("accept", accept);
  }
};

enum class ValidateRecruitUserRequestStatus {
  Success = 1,
  AlreadyMemberClub = 2,
  ClubNoLongerExist = 3,
  ClubFull = 4,
  UnknownError = 99
};
struct ValidateRecruitUserRequestAnswer : StatusAnswer<ValidateRecruitUserRequestStatus> {};

/// A wish to see the clubs that an applier belonged to.
struct GetUserClubJoinHistoryRequest {
  int UserId = 0;
};

struct GetUserClubJoinHistoryWebServiceRequest : RequestAboutUser {};

/// One membership. Dates are Unix seconds.
struct IUserClubJoinHistoryItem {
  int64_t JoinDateTimestamp = 0;
  /// Below 1 while the player is still a member.
  int64_t LeaveDateTimestamp = 0;
  std::string ClubName;
  Role LatestUserRole = Role::None;
};

enum class GetUserClubJoinHistoryStatusEnum { Success = 1, UserNotFound = 2, UnknownError = 99 };

struct GetUserClubJoinHistoryRequestAnswer {
  struct ClubJoinHistoryItem : IUserClubJoinHistoryItem {
    void Fields(auto& field) {
      field("jdt", JoinDateTimestamp)("ldt", LeaveDateTimestamp)("cn", ClubName)("lur", LatestUserRole);
    }
  };

  GetUserClubJoinHistoryStatusEnum Status{};
  std::vector<ClubJoinHistoryItem> ClubJoinHistoryItems;
  /// The user asked about, which the answer does not carry.
  int UserId = 0;

  void Fields(auto& field) { field("s", Status)("l", ClubJoinHistoryItems); }
};

}  // namespace zedivi::clubs
