#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "clubs/chat/user_messages.h"
#include "clubs/records/my_club.h"
#include "engine/rx/observable.h"
#include "users/lobby_user_requests.h"

// The player's own club as streams: its overview and what follows from it, its notices, its members list, the member
// menu and the members' actions.

namespace zedivi::clubs {

class CoatOfArm;
using BoosterPtr = std::shared_ptr<const IBooster>;

// The overview and its derived state.

/// Every overview answer, whatever its status.
struct IMyClubOverViewStream : virtual IObservable<IGetMyClubOverviewAnswer> {};
/// The overview answers whose status is a success.
struct IMyClubOverviewSuccessStream : virtual IObservable<IGetMyClubOverviewAnswer> {};
struct IMyClubMyRoleStream : virtual IObservable<Role> {};
struct IMyClubMemberCountStream : virtual IObservable<int> {};
struct IMyClubLicenceCountStream : virtual IObservable<int> {};
struct IMyClubCoatOfArmStream : virtual IObservable<CoatOfArmPtr> {};
struct IMyClubOverviewCanEditDescriptionStream : virtual IObservable<bool> {};
/// Whether the player may edit the club: its president, while the description may be edited.
struct ICanEditClubStream : virtual IObservable<bool> {};

// Boosters.

/// The boosters of the latest overview that concern the player: the collective ones and the player's own.
struct IMyClubFilteredBoosterListStream : virtual IObservable<std::vector<BoosterPtr>> {};
struct IMyClubBoosterCountStream : virtual IObservable<int> {};
struct IMyClubBoosterCumulativeMultiplierStream : virtual IObservable<float> {};
/// The boosters still running, fewer as each ends.
struct IMyClubOverviewActiveBoostersStream : virtual IObservable<std::vector<BoosterPtr>> {};
/// The running booster that ends first, none once all have.
struct IMyClubOverviewBoosterShortestTimeLeftStream : virtual IObservable<BoosterPtr> {};

// Who is online: user ids in digits.

struct IOnlineGroupMembersSetStream : virtual IObservable<std::shared_ptr<const std::set<std::string>>> {};
struct IOnlineGroupMembersCountStream : virtual IObservable<int> {};

// The tabs of the player's club.

/// True while the club's panel rests in a tab, and while the screen does.
struct ICanChangeSectionStream : virtual IObservable<bool> {};
struct IWantToOpenChatStream : virtual IObservable<Unit> {};
struct IWantToOpenEditClubStream : virtual IObservable<Unit> {};
struct IWantToOpenMembersStream : virtual IObservable<Unit> {};
struct IWantToOpenActionStream : virtual IObservable<Unit> {};
struct IOpenChatStream : virtual IObservable<Unit> {};
struct IOpenEditClubStream : virtual IObservable<Unit> {};
struct IOpenMembersStream : virtual IObservable<Unit> {};
struct IOpenActionStream : virtual IObservable<Unit> {};

// Notices of the player's membership, once consumed, and those of them to be shown.

template <class Notice>
struct IConsumeNoticeStream : virtual IObservable<Notice> {};
using IConsumeUserKickedFromClubStream = IConsumeNoticeStream<chat::UserKickedFromClub>;
using IConsumeUserKickedFromClubByAdminStream = IConsumeNoticeStream<chat::UserKickedFromClubByAdmin>;
using IConsumeUserKickedFromClubByLicenceStream = IConsumeNoticeStream<chat::UserKickedFromClubByLicenceUpdate>;
using IConsumeClubDisbandedStream = IConsumeNoticeStream<chat::ClubDisbanded>;
using IConsumeClubDisbandedByAdminStream = IConsumeNoticeStream<chat::ClubDisbandedByAdmin>;
using IConsumeClubJoinRequestAcceptedStream = IConsumeNoticeStream<chat::ClubJoinRequestAccepted>;

template <class Notice>
struct IPresentedToUserStream : virtual IObservable<Notice> {};
using IPresentedToUserUserKickedFromClubStream = IPresentedToUserStream<chat::UserKickedFromClub>;
using IPresentedToUserUserKickedFromClubByAdminStream = IPresentedToUserStream<chat::UserKickedFromClubByAdmin>;
using IPresentedToUserUserKickedFromClubByLicenceUpdateStream =
    IPresentedToUserStream<chat::UserKickedFromClubByLicenceUpdate>;
using IPresentedToUserClubDisbandedStream = IPresentedToUserStream<chat::ClubDisbanded>;
using IPresentedToUserClubDisbandedByAdminStream = IPresentedToUserStream<chat::ClubDisbandedByAdmin>;
using IPresentedToUserClubJoinRequestAcceptedStream = IPresentedToUserStream<chat::ClubJoinRequestAccepted>;

/// The player is no longer in a club.
struct INoMoreInClubNotificationStream : virtual IObservable<Unit> {};
struct IShouldPresentNoMoreInClubStream : virtual IObservable<bool> {};
/// Role and membership changes read from the club's messages, in the order that they came.
struct IClubsMembersRoleUpdatedStream : virtual IObservable<std::vector<ClubMemberUpdate>> {};

// The members list and its menu.

/// The members of one answer, in its order; role changes are written into it in place.
struct ClubMembersDico {
  std::vector<ClubMember> members;

  ClubMember* Find(int uid) {
    for (ClubMember& member : members) {
      if (member.Uid == uid) return &member;
    }
    return nullptr;
  }
};
using ClubMembersDicoPtr = std::shared_ptr<const ClubMembersDico>;

struct IClubsMembersRequestStream : virtual IObservable<Unit> {};
struct IClubsMembersAnswerStream : virtual IObservable<MembersClubAnswer> {};
struct IClubsMembersDicoStream : virtual IObservable<ClubMembersDicoPtr> {};
struct IClubsMembersCurrentUserStream : virtual IObservable<ClubMember> {};
/// The user ids, in digits, whose names a row needs.
using IClubsMembersRequestUserInfo = users::IClubsMembersRequestUserInfo;
struct IClubsMembersRequestMemberMenuStream : virtual IObservable<MemberMenuStruct> {};
struct IClubsMembersMemberMenuIsActiveStream : virtual IObservable<bool> {};

// The members' actions: the target's user id, or a signal.

struct IClubsMembersActionPromoteDeputyStream : virtual IObservable<int> {};
struct IClubsMembersActionDemoteDeputyStream : virtual IObservable<int> {};
struct IClubsMembersActionTransferPresidencyStream : virtual IObservable<int> {};
struct IClubsMembersActionKickFromClubStream : virtual IObservable<int> {};
struct IClubsMembersActionDisbandClubStream : virtual IObservable<Unit> {};
struct IClubsMembersActionQuitClubStream : virtual IObservable<Unit> {};
struct IClubsMembersActionUpdateRoleAnswerStream : virtual IObservable<MembersActionsAnswerUpdateRole> {};
struct IClubsMembersActionKickFromClubAnswerStream : virtual IObservable<MembersActionsAnswerKickFromClub> {};
struct IClubsMembersActionQuitClubAnswerStream : virtual IObservable<MembersActionsAnswerQuitClub> {};
struct IClubsMembersActionDisbandClubAnswerStream : virtual IObservable<MembersActionsAnswerDeleteClub> {};
/// Each kick's answer with the member whom that kick was about.
struct IClubsMembersKickAnswerWithTargetStream : virtual IObservable<std::pair<int, MembersActionsAnswerKickFromClub>> {
};
/// Each end of a fetch of the members list, whether it gave an answer or not.
struct IClubsMembersFetchEndedStream : virtual IObservable<Unit> {};

}  // namespace zedivi::clubs
