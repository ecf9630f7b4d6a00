/*
 * Holds the data of the club's group messages and the double dispatch that lets a renderer handle
 * each journal entry by its concrete type. A reader matches an envelope against kType, builds a
 * default record, lets Fields pair the JSON keys with members, and then calls Stamp with the
 * envelope's time. Journal records go on to Accept, which calls the visitor's overload for that
 * record. The Accept bodies stand at the end because they call Visit, which needs the visitor's
 * complete definition.
 */
#pragma once

#include <cstdint>
#include <string>

#include "clubs/records/boosters.h"
#include "clubs/records/members.h"

// The payloads of the club's group messages, one record per kind. Each names its envelope type, and takes the
// envelope's time into its own time field, which no payload key fills.

namespace zedivi::clubs::chat {

// Declared ahead because Accept takes the visitor by reference, while the visitor's own overloads
// name the records defined further down.
struct IInnerGroupMessageVisitor;

// Lets code hold a journal entry without knowing its kind. The virtual destructor makes deletion
// through a pointer to this base well defined.
struct IInnerGroupMessageVisitable {
  virtual ~IInnerGroupMessageVisitable() = default;
  virtual void Accept(IInnerGroupMessageVisitor& innerGroupMessageVisitor) const = 0;
};

/// A kind of the journal: it visits its own overload.
template <class Self>
struct Visitable : IInnerGroupMessageVisitable {
  void Accept(IInnerGroupMessageVisitor& innerGroupMessageVisitor) const override;
  // Stays 0 on a record that was never stamped, which cannot be told from an envelope whose time
  // is 0.
  int64_t Timestamp = 0;
  // ReadKind calls this by name, without a common base that declares it, so a record with its own
  // time field has to offer the same call.
  void Stamp(int64_t ts) { Timestamp = ts; }
};

struct BoosterPurchased : Visitable<BoosterPurchased> {
  // Compared whole with the envelope's type, so changing this text makes ReadKind pass over
  // messages that carry the old one.
  static constexpr char kType[] = "booster_purchased";
  int64_t ClubId = 0;
  int32_t PurchaserId = 0;
  Booster BoosterType = Booster::None;
  int32_t BoosterDuration = 0;
  int32_t BoosterBonusPercent = 0;
  // Calls field with the first key and calls each result again for the next, so whatever is passed
  // in must return something callable in the same way. The quoted names are the payload's spelling
  // and do not depend on the member names. A member left out of the chain is not offered to the
  // reader at all.
  void Fields(auto& field) {
    field("clubId", ClubId)("purchaserId", PurchaserId)("boosterType", BoosterType)("boosterDuration", BoosterDuration)(
        "boosterBonusPercent", BoosterBonusPercent);
  }
  std::string ToString() const;
};

// Self is the final record, not this base, and is handed on to Visitable so that Accept can cast
// to it. With this struct in its place, both cancellations would look the same to the visitor.
template <class Self>
struct BoosterCancellation : Visitable<Self> {
  int64_t ClubId = 0;
  int32_t PurchaserId = 0;
  int32_t LostPoints = 0;
  Booster BoosterType = Booster::None;
  void Fields(auto& field) {
    field("clubId", ClubId)("purchaserId", PurchaserId)("lostPoints", LostPoints)("boosterType", BoosterType);
  }
  // The body is in group_messages.cpp, instantiated for the two records below. Another record on
  // this base needs its own instantiation line there, or a call to its ToString does not link.
  std::string ToString() const;
};
struct BoosterCancelled : BoosterCancellation<BoosterCancelled> {
  static constexpr char kType[] = "booster_cancelled";
};
struct BoosterCancelledByAdmin : BoosterCancellation<BoosterCancelledByAdmin> {
  static constexpr char kType[] = "booster_cancelled_by_admin";
};

struct ChatMessage : Visitable<ChatMessage> {
  static constexpr char kType[] = "chat_message";
  /// The sender's user id, in digits.
  std::string SenderId;
  std::string Content;
  // The senderId key is bound to a string here, whereas StickyNewsUpdated binds the same key to a
  // 32-bit integer.
  void Fields(auto& field) { field("senderId", SenderId)("content", Content); }
};

struct ClubCoaAssetUnlocked : Visitable<ClubCoaAssetUnlocked> {
  static constexpr char kType[] = "club_coa_asset_unlocked";
  int64_t ClubId = 0;
  int32_t UnlockerId = 0;
  int32_t AssetCount = 0;
  void Fields(auto& field) { field("clubId", ClubId)("unlockerId", UnlockerId)("assetCount", AssetCount); }
};

// Says that something changed, without the new state; a consumer that wants to show the result has
// to get it from somewhere else.
struct ClubCoaUpdated : Visitable<ClubCoaUpdated> {
  static constexpr char kType[] = "club_coa_updated";
  int64_t ClubId = 0;
  void Fields(auto& field) { field("clubId", ClubId); }
};

// Like ClubCoaUpdated, carries the club's id but not the new description.
struct ClubDescriptionUpdated : Visitable<ClubDescriptionUpdated> {
  static constexpr char kType[] = "club_description_updated";
  int64_t ClubId = 0;
  void Fields(auto& field) { field("clubId", ClubId); }
};

/// `Timestamp` is the payload's own time, in seconds; the envelope's goes to `MessageTimestamp`.
struct ClubPeriodFinished : IInnerGroupMessageVisitable {
  static constexpr char kType[] = "club_period_finished";
  // Overridden by hand because the record does not derive from Visitable, whose inherited
  // Timestamp would be a second member of that name.
  void Accept(IInnerGroupMessageVisitor& innerGroupMessageVisitor) const override;
  int64_t ClubId = 0;
  int64_t Score = 0;
  int32_t Rank = 0;
  // Filled through the "timestamp" key in Fields, and 32 bits wide where the envelope's time has
  // 64.
  int32_t Timestamp = 0;
  bool Rewarded = false;
  int64_t MessageTimestamp = 0;
  // The same call as in Visitable with another target: with a payload time of 500 and an envelope
  // time of 900, Timestamp stays 500 and MessageTimestamp becomes 900.
  void Stamp(int64_t ts) { MessageTimestamp = ts; }
  void Fields(auto& field) {
    field("clubId", ClubId)("score", Score)("rank", Rank)("timestamp", Timestamp)("rewarded", Rewarded);
  }
};

struct MemberDemoted : Visitable<MemberDemoted> {
  static constexpr char kType[] = "member_demoted";
  int64_t ClubId = 0;
  int32_t DemoterId = 0;
  int32_t DemotedId = 0;
  // Role::None holds until a reader fills the field.
  Role TargetRole = Role::None;
  void Fields(auto& field) {
    field("clubId", ClubId)("demoterId", DemoterId)("demotedId", DemotedId)("targetRole", TargetRole);
  }
};

// There is no demoter id among the keys, so a renderer cannot name who acted, as it can for
// MemberDemoted.
struct MemberDemotedByAdmin : Visitable<MemberDemotedByAdmin> {
  static constexpr char kType[] = "member_demoted_by_admin";
  int64_t ClubId = 0;
  int32_t DemotedId = 0;
  Role TargetRole = Role::None;
  void Fields(auto& field) { field("clubId", ClubId)("demotedId", DemotedId)("targetRole", TargetRole); }
};

// One layout for joining and leaving. No field tells the direction; it lies in the concrete type,
// and so in kType and in the visitor overload that is called.
template <class Self>
struct MemberMove : Visitable<Self> {
  int64_t ClubId = 0;
  int32_t MemberId = 0;
  void Fields(auto& field) { field("clubId", ClubId)("memberId", MemberId); }
};
struct MemberJoined : MemberMove<MemberJoined> {
  static constexpr char kType[] = "member_joined";
};
struct MemberLeft : MemberMove<MemberLeft> {
  static constexpr char kType[] = "member_left";
};

struct MemberKicked : Visitable<MemberKicked> {
  static constexpr char kType[] = "member_kicked";
  int64_t ClubId = 0;
  int32_t KickerId = 0;
  int32_t KickedId = 0;
  void Fields(auto& field) { field("clubId", ClubId)("kickerId", KickerId)("kickedId", KickedId); }
};

// Shared by the two kicks that carry a text and no kicker id, in contrast to MemberKicked, which
// has a kicker id and no text.
template <class Self>
struct MemberKickedWithMessage : Visitable<Self> {
  int64_t ClubId = 0;
  int32_t KickedId = 0;
  std::string CustomMessage;
  void Fields(auto& field) { field("clubId", ClubId)("kickedId", KickedId)("customMessage", CustomMessage); }
};
struct MemberKickedByAdmin : MemberKickedWithMessage<MemberKickedByAdmin> {
  static constexpr char kType[] = "member_kicked_by_admin";
};
struct MemberKickedByLicenceUpdate : MemberKickedWithMessage<MemberKickedByLicenceUpdate> {
  static constexpr char kType[] = "member_kicked_by_licence_update";
};

struct MemberPromoted : Visitable<MemberPromoted> {
  static constexpr char kType[] = "member_promoted";
  int64_t ClubId = 0;
  int32_t PromoterId = 0;
  int32_t PromotedId = 0;
  Role TargetRole = Role::None;
  void Fields(auto& field) {
    field("clubId", ClubId)("promoterId", PromoterId)("promotedId", PromotedId)("targetRole", TargetRole);
  }
};

// Leaves out the promoter, just as MemberDemotedByAdmin leaves out the demoter.
struct MemberPromotedByAdmin : Visitable<MemberPromotedByAdmin> {
  static constexpr char kType[] = "member_promoted_by_admin";
  int64_t ClubId = 0;
  int32_t PromotedId = 0;
  Role TargetRole = Role::None;
  void Fields(auto& field) { field("clubId", ClubId)("promotedId", PromotedId)("targetRole", TargetRole); }
};

// Both variants carry the same keys, including the role the former owner ends up with, so an
// admin's transfer is told from an ordinary one by its type alone.
template <class Self>
struct OwnershipTransfer : Visitable<Self> {
  int64_t ClubId = 0;
  int32_t FormerOwnerId = 0;
  int32_t NewOwnerId = 0;
  Role FormerOwnerNewRole = Role::None;
  void Fields(auto& field) {
    field("clubId", ClubId)("formerOwnerId", FormerOwnerId)("newOwnerId", NewOwnerId)("formerOwnerNewRole",
                                                                                      FormerOwnerNewRole);
  }
};
struct OwnershipTransferred : OwnershipTransfer<OwnershipTransferred> {
  static constexpr char kType[] = "ownership_transferred";
};
struct OwnershipTransferredByAdmin : OwnershipTransfer<OwnershipTransferredByAdmin> {
  static constexpr char kType[] = "ownership_transferred_by_admin";
};

// Has no club id, and neither has StickyNewsUpdated; the club has to be known from the context in
// which the record is received.
struct StickyNewsDeleted : Visitable<StickyNewsDeleted> {
  static constexpr char kType[] = "sticky_news_deleted";
  int32_t DeleterId = 0;
  void Fields(auto& field) { field("deleterId", DeleterId); }
};

struct StickyNewsUpdated : Visitable<StickyNewsUpdated> {
  static constexpr char kType[] = "sticky_news_updated";
  int32_t SenderId = 0;
  std::string Content;
  void Fields(auto& field) { field("senderId", SenderId)("content", Content); }
};

template <class Self>
struct LicenceChange : Visitable<Self> {
  int64_t ClubId = 0;
  // 64 bits wide here but 32 in the booster records, so passing this id to code written for those
  // narrows it.
  int64_t PurchaserId = 0;
  int32_t LicenceCount = 0;
  void Fields(auto& field) { field("clubId", ClubId)("licenceCount", LicenceCount)("purchaserId", PurchaserId); }
};
struct ClubLicenceCancelled : LicenceChange<ClubLicenceCancelled> {
  static constexpr char kType[] = "club_licence_cancelled";
};
struct ClubLicenceCancelledByAdmin : LicenceChange<ClubLicenceCancelledByAdmin> {
  static constexpr char kType[] = "club_licence_cancelled_by_admin";
};
struct ClubLicencePurchased : LicenceChange<ClubLicencePurchased> {
  static constexpr char kType[] = "club_licence_purchased";
};

struct ClubPrivateStatusUpdated : Visitable<ClubPrivateStatusUpdated> {
  static constexpr char kType[] = "club_private_status_updated";
  bool IsPrivate = false;
  // Also a 64-bit id, unlike the 32-bit member ids in most of the records above.
  int64_t UserId = 0;
  void Fields(auto& field) { field("userId", UserId)("isPrivate", IsPrivate); }
  std::string ToString() const;
};

// Holds the new flag and the stamped time, but neither the club nor a user.
struct ClubPrivateStatusUpdatedByAdmin : Visitable<ClubPrivateStatusUpdatedByAdmin> {
  static constexpr char kType[] = "club_private_status_updated_by_admin";
  bool IsPrivate = false;
  void Fields(auto& field) { field("isPrivate", IsPrivate); }
  std::string ToString() const;
};

// The join requests are no journal entries.

struct JoinRequest {
  // With no base there is no Accept and no visitor overload. A kType, a Stamp and a Fields are
  // enough for ReadKind, so the record can still be streamed like the others.
  static constexpr char kType[] = "join_request";
  int64_t ClubId = 0;
  int32_t ApplierId = 0;
  // Spelled differently from Visitable's Timestamp; code written for several kinds can set the
  // time through Stamp but cannot read it under one name.
  int64_t TimeStamp = 0;
  void Stamp(int64_t ts) { TimeStamp = ts; }
  void Fields(auto& field) { field("clubId", ClubId)("applierId", ApplierId); }
};

struct JoinRequestUpdated {
  static constexpr char kType[] = "join_request_updated";
  int64_t ClubId = 0;
  int32_t ApplierId = 0;
  // The false default looks the same as an explicit false in the payload, so the record alone
  // cannot show which of the two it was.
  bool Accepted = false;
  int64_t TimeStamp = 0;
  void Stamp(int64_t ts) { TimeStamp = ts; }
  void Fields(auto& field) { field("clubId", ClubId)("applierId", ApplierId)("accepted", Accepted); }
};

// Each record is its own contract.
using IBoosterPurchased = BoosterPurchased;
using IBoosterCancelled = BoosterCancelled;
using IBoosterCancelledByAdmin = BoosterCancelledByAdmin;
using IChatMessage = ChatMessage;
using IClubCoaAssetUnlocked = ClubCoaAssetUnlocked;
using IClubCoaUpdated = ClubCoaUpdated;
using IClubDescriptionUpdated = ClubDescriptionUpdated;
using IClubPeriodFinished = ClubPeriodFinished;
using IMemberDemoted = MemberDemoted;
using IMemberDemotedByAdmin = MemberDemotedByAdmin;
using IMemberJoined = MemberJoined;
using IMemberKicked = MemberKicked;
using IMemberKickedByAdmin = MemberKickedByAdmin;
using IMemberKickedByLicenceUpdate = MemberKickedByLicenceUpdate;
using IMemberLeft = MemberLeft;
using IMemberPromoted = MemberPromoted;
using IMemberPromotedByAdmin = MemberPromotedByAdmin;
using IOwnershipTransferred = OwnershipTransferred;
using IOwnershipTransferredByAdmin = OwnershipTransferredByAdmin;
using IStickyNewsDeleted = StickyNewsDeleted;
using IStickyNewsUpdated = StickyNewsUpdated;
using IClubLicenceCancelled = ClubLicenceCancelled;
using IClubLicenceCancelledByAdmin = ClubLicenceCancelledByAdmin;
using IClubLicencePurchased = ClubLicencePurchased;
using IClubPrivateStatusUpdated = ClubPrivateStatusUpdated;
using IClubPrivateStatusUpdatedByAdmin = ClubPrivateStatusUpdatedByAdmin;
using IJoinRequest = JoinRequest;
using IJoinRequestUpdated = JoinRequestUpdated;

/// The journal's renderer: one overload per journal kind.
struct IInnerGroupMessageVisitor {
  // Each Visit is pure virtual, so a new overload keeps existing visitor classes from being
  // instantiated until they implement it. The parameter types are aliases of the records
  // themselves, which lets Accept pick its overload without a conversion.
  virtual ~IInnerGroupMessageVisitor() = default;
  virtual void Visit(const IBoosterPurchased& innerGroupMessageNotification) = 0;
  virtual void Visit(const IBoosterCancelled& innerGroupMessageNotification) = 0;
  virtual void Visit(const IBoosterCancelledByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IChatMessage& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubCoaAssetUnlocked& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubCoaUpdated& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubDescriptionUpdated& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubPeriodFinished& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberDemoted& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberDemotedByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberJoined& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberKicked& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberKickedByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberKickedByLicenceUpdate& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberLeft& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberPromoted& innerGroupMessageNotification) = 0;
  virtual void Visit(const IMemberPromotedByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IOwnershipTransferred& innerGroupMessageNotification) = 0;
  virtual void Visit(const IOwnershipTransferredByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IStickyNewsDeleted& innerGroupMessageNotification) = 0;
  virtual void Visit(const IStickyNewsUpdated& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubLicenceCancelled& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubLicenceCancelledByAdmin& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubLicencePurchased& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubPrivateStatusUpdated& innerGroupMessageNotification) = 0;
  virtual void Visit(const IClubPrivateStatusUpdatedByAdmin& innerGroupMessageNotification) = 0;
};

// The virtual call finds the record's kind at run time, and the overload is then fixed at compile
// time by Self. For a MemberJoined, the path is Visitable<MemberJoined>::Accept and then
// Visit(const MemberJoined&), although MemberMove lies between the two types.
template <class Self>
void Visitable<Self>::Accept(IInnerGroupMessageVisitor& innerGroupMessageVisitor) const {
  // The cast is valid as long as Self derives from this very Visitable<Self>; a record that names
  // another record as Self would be read as the wrong type.
  innerGroupMessageVisitor.Visit(static_cast<const Self&>(*this));
}

// Not a template, so it needs inline: the header may be included in several sources, and each
// would otherwise define the function again.
inline void ClubPeriodFinished::Accept(IInnerGroupMessageVisitor& innerGroupMessageVisitor) const {
  innerGroupMessageVisitor.Visit(*this);
}

}  // namespace zedivi::clubs::chat
