/*
 * Turns streams of raw envelopes into streams of typed records, one per message kind. ReadKind
 * reads a single envelope and OfKind applies it to a whole stream; the class templates feed OfKind
 * from injected history, live or combined envelope streams. For club events and user messages, a
 * further class per kind merges the history and live halves behind IKindStream. Throughout,
 * classes on AbstractBasicStream end their chain with Share, while those on AbstractHotStream
 * return it without, so a change of base has to take Share into account.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/group_messages.h"
#include "clubs/chat/user_messages.h"
#include "engine/core/log.h"
#include "foundation/streams/streams.h"

// The streams of each message kind: a few shapes, one alias or small class per kind and stream.

namespace zedivi::clubs::chat {

/// The envelope's payload as its kind, stamped; nothing when the envelope is of another kind or its data does not
/// read, which is logged and ends nothing.
template <class Record>
std::optional<Record> ReadKind(const Message& message) {
  // The ordinary way out, and therefore silent: each kind's stream is fed all the envelopes of its
  // source and most are meant for another kind. It also comes before the parsing, so an envelope's
  // data is parsed only where the type matches.
  if (message.Type != Record::kType) return std::nullopt;
  const std::optional<Json> data = Json::TryParse(message.Data);
  // The order matters, since data may be looked into only once it is known to hold a value. Text
  // that is valid JSON but no object, such as [1,2], is dropped here too, because Fields looks for
  // named keys.
  if (!data || !data->IsObject()) {
    LogWarning("Chat: a \"{}\" message whose data is not a JSON object, dropped", message.Type);
    return std::nullopt;
  }
  // Starts from the member defaults, such as 0, false or Role::None, so a field that the reader
  // leaves alone has a defined value. A kind must be default constructible to be read this way.
  Record record;
  JsonFields::Read(*data, record);
  // The time comes from the envelope and not from the data, through Stamp because the kinds keep
  // it in differently named fields. For ClubPeriodFinished, this leaves the payload's own
  // Timestamp untouched.
  record.Stamp(message.TimeStamp);
  // Has to be decided at compile time: the group records have no SetUuid, and a plain if would not
  // compile for them. For a discardable user message, the id exists on the envelope, so this is
  // the point at which the record receives it.
  if constexpr (std::is_base_of_v<IDiscardableUserMessage, Record>) record.SetUuid(message.UuId);
  return record;
}

// Gives one kind's view of an envelope stream. The result depends on nothing but the envelopes
// passed in, so the same function serves history, live and combined sources.
template <class Record>
Observable<Record> OfKind(const IObservable<Message>& envelopes) {
  // ReadKind's empty optional stands both for another kind and for unreadable data, so a
  // subscriber to the records cannot tell these cases apart; the log line is the sole trace of the
  // second.
  return envelopes.MapSome(&ReadKind<Record>);
}

/// History and live, merged; or the only stream of a kind that is not told apart by origin.
template <class Record>
struct IKindStream : virtual IObservable<Record> {};
// Adds nothing to the observable but a type of its own. History and live streams of one record
// would otherwise share a single interface, and an injected field could not say which of them it
// wants.
template <class Record>
struct IKindHistoryStream : virtual IObservable<Record> {};
// The live counterpart, kept as a separate type for the same reason. Neither it nor the history
// interface converts to IKindStream, so the merged stream has to be asked for by its own name.
template <class Record>
struct IKindNotificationStream : virtual IObservable<Record> {};

/// A kind read from every group message, history and live.
template <class Record>
class CombinedKindStream final : public AbstractHotStream<Record, IKindStream<Record>> {
  // The source already holds history and live together, so there is nothing to merge here, unlike
  // in the club event classes further down. In exchange, a record from this stream does not show
  // which of the two it came from.
  Observable<Record> Describe() override { return OfKind<Record>(*groupMessageNotificationAndHistoryStream_); }
  Inject<IGroupMessageNotificationAndHistoryStream> groupMessageNotificationAndHistoryStream_;
};

// The history half of a group kind. It implements the history interface and not IKindStream, which
// leaves the merged stream's name free for the class that joins both halves.
template <class Record>
class GroupHistoryKindStream final : public AbstractBasicStream<Record, IKindHistoryStream<Record>> {
  // Share closes the chain so that subscribers use one run of ReadKind; without it, each
  // subscription could parse the same envelopes again and log the same unreadable message again.
  Observable<Record> Describe() override { return OfKind<Record>(*groupMessageHistoryMessageStream_).Share(); }
  Inject<IGroupMessageHistoryMessageStream> groupMessageHistoryMessageStream_;
};

// Strips the notification wrapper, so that live messages reach OfKind in the same form as history
// ones. Both group notification templates below go through it, which keeps the unwrapping in one
// place.
inline Observable<Message> EnvelopesOf(const IObservable<GroupMessageNotification>& notifications) {
  // The lambda's deduced return type is a value, not a reference, so the envelope that goes on
  // does not depend on the notification staying alive.
  return notifications.Map([](const GroupMessageNotification& notification) { return notification.Message; });
}

// The live half of a group kind: unwrap first, then read. OfKind accepts envelopes, not
// notifications, so the two steps cannot be swapped.
template <class Record>
class GroupNotificationKindStream final : public AbstractBasicStream<Record, IKindNotificationStream<Record>> {
  Observable<Record> Describe() override {
    return OfKind<Record>(EnvelopesOf(*groupMessageNotificationStream_)).Share();
  }
  Inject<IGroupMessageNotificationStream> groupMessageNotificationStream_;
};

/// A live kind that runs from the context's start.
template <class Record>
class HotGroupNotificationKindStream final : public AbstractHotStream<Record, IKindNotificationStream<Record>> {
  // The same chain as in GroupNotificationKindStream, but without Share, since it is built on the
  // hot base. The two templates implement the same interface, so a kind can move from one to the
  // other by changing its alias, and the merging class stays as it is.
  Observable<Record> Describe() override { return OfKind<Record>(EnvelopesOf(*groupMessageNotificationStream_)); }
  Inject<IGroupMessageNotificationStream> groupMessageNotificationStream_;
};

// Differs from GroupHistoryKindStream in its source alone: it reads the messages addressed to the
// user, not those of the group. A kind bound to the wrong template would still compile, but would
// look for its type among the other source's envelopes.
template <class Record>
class UserHistoryKindStream final : public AbstractBasicStream<Record, IKindHistoryStream<Record>> {
  Observable<Record> Describe() override { return OfKind<Record>(*userMessageHistoryMessageStream_).Share(); }
  Inject<IUserMessageHistoryMessageStream> userMessageHistoryMessageStream_;
};

template <class Record>
class UserNotificationKindStream final : public AbstractBasicStream<Record, IKindNotificationStream<Record>> {
  Observable<Record> Describe() override {
    // Unwraps as EnvelopesOf does, which cannot be used here because it takes group notifications,
    // a different type.
    const auto envelope = [](const UserMessageNotification& notification) { return notification.Message; };
    // Map yields plain envelopes, OfKind picks and reads the kind, and Share is applied last so
    // that both steps lie behind it.
    return OfKind<Record>(userMessageNotificationStream_->Map(envelope)).Share();
  }
  Inject<IUserMessageNotificationStream> userMessageNotificationStream_;
};

// The kinds read from every group message, history and live alike.
using IChatMessageStream = IKindStream<ChatMessage>;
using ChatMessageStream = CombinedKindStream<ChatMessage>;
using IClubCoaAssetUnlockedStream = IKindStream<ClubCoaAssetUnlocked>;
using ClubCoaAssetUnlockedStream = CombinedKindStream<ClubCoaAssetUnlocked>;
using IClubCoaUpdatedStream = IKindStream<ClubCoaUpdated>;
using ClubCoaUpdatedStream = CombinedKindStream<ClubCoaUpdated>;
using IClubDescriptionUpdatedStream = IKindStream<ClubDescriptionUpdated>;
using ClubDescriptionUpdatedStream = CombinedKindStream<ClubDescriptionUpdated>;
using IClubPeriodFinishedStream = IKindStream<ClubPeriodFinished>;
using ClubPeriodFinishedStream = CombinedKindStream<ClubPeriodFinished>;
using IMemberDemotedStream = IKindStream<MemberDemoted>;
using MemberDemotedStream = CombinedKindStream<MemberDemoted>;
using IMemberDemotedByAdminStream = IKindStream<MemberDemotedByAdmin>;
using MemberDemotedByAdminStream = CombinedKindStream<MemberDemotedByAdmin>;
using IMemberPromotedStream = IKindStream<MemberPromoted>;
using MemberPromotedStream = CombinedKindStream<MemberPromoted>;
using IMemberPromotedByAdminStream = IKindStream<MemberPromotedByAdmin>;
using MemberPromotedByAdminStream = CombinedKindStream<MemberPromotedByAdmin>;
using IOwnershipTransferredStream = IKindStream<OwnershipTransferred>;
using OwnershipTransferredStream = CombinedKindStream<OwnershipTransferred>;
using IOwnershipTransferredByAdminStream = IKindStream<OwnershipTransferredByAdmin>;
using OwnershipTransferredByAdminStream = CombinedKindStream<OwnershipTransferredByAdmin>;
using IStickyNewsDeletedStream = IKindStream<StickyNewsDeleted>;
using StickyNewsDeletedStream = CombinedKindStream<StickyNewsDeleted>;
using IStickyNewsUpdatedStream = IKindStream<StickyNewsUpdated>;
using StickyNewsUpdatedStream = CombinedKindStream<StickyNewsUpdated>;
using IJoinRequestStream = IKindStream<JoinRequest>;
using JoinRequestStream = CombinedKindStream<JoinRequest>;
using IJoinRequestUpdatedStream = IKindStream<JoinRequestUpdated>;
using JoinRequestUpdatedStream = CombinedKindStream<JoinRequestUpdated>;

// The club events, told apart by origin: history, live, and both merged in their order of arrival.

using IBoosterPurchasedHistoryStream = IKindHistoryStream<BoosterPurchased>;
using IBoosterPurchasedNotificationStream = IKindNotificationStream<BoosterPurchased>;
using IBoosterPurchasedStream = IKindStream<BoosterPurchased>;
using BoosterPurchasedHistoryStream = GroupHistoryKindStream<BoosterPurchased>;
using BoosterPurchasedNotificationStream = GroupNotificationKindStream<BoosterPurchased>;
// Joins the two origins of one kind under the interface that does not name an origin. A consumer
// that must treat old and new purchases differently, for example to announce just the new ones,
// has to inject one of the halves, as the record itself has no field for its origin.
class BoosterPurchasedStream final : public AbstractHotStream<BoosterPurchased, IBoosterPurchasedStream> {
  Observable<BoosterPurchased> Describe() override {
    // Nothing is sorted or compared here. If a live record stamped 200 arrives before a history
    // record stamped 100, subscribers see 200 and then 100, and a purchase present in both halves
    // is passed on twice. Code that needs order or uniqueness has to see to it with the record's
    // own fields.
    return boosterPurchasedHistoryStream_->Merge(*boosterPurchasedNotificationStream_);
  }
  // Typed by interface and not by class, so this stream does not depend on which template supplies
  // the half. The same holds for the fields of the merging classes below.
  Inject<IBoosterPurchasedHistoryStream> boosterPurchasedHistoryStream_;
  Inject<IBoosterPurchasedNotificationStream> boosterPurchasedNotificationStream_;
};

using IBoosterCancelledHistoryStream = IKindHistoryStream<BoosterCancelled>;
using IBoosterCancelledNotificationStream = IKindNotificationStream<BoosterCancelled>;
using IBoosterCancelledStream = IKindStream<BoosterCancelled>;
using BoosterCancelledHistoryStream = GroupHistoryKindStream<BoosterCancelled>;
using BoosterCancelledNotificationStream = GroupNotificationKindStream<BoosterCancelled>;
// Follows the cancellations made without an admin. Its halves filter for the type
// "booster_cancelled".
class BoosterCancelledStream final : public AbstractHotStream<BoosterCancelled, IBoosterCancelledStream> {
  Observable<BoosterCancelled> Describe() override {
    return boosterCancelledHistoryStream_->Merge(*boosterCancelledNotificationStream_);
  }
  Inject<IBoosterCancelledHistoryStream> boosterCancelledHistoryStream_;
  Inject<IBoosterCancelledNotificationStream> boosterCancelledNotificationStream_;
};

using IBoosterCancelledByAdminHistoryStream = IKindHistoryStream<BoosterCancelledByAdmin>;
using IBoosterCancelledByAdminNotificationStream = IKindNotificationStream<BoosterCancelledByAdmin>;
using IBoosterCancelledByAdminStream = IKindStream<BoosterCancelledByAdmin>;
using BoosterCancelledByAdminHistoryStream = GroupHistoryKindStream<BoosterCancelledByAdmin>;
using BoosterCancelledByAdminNotificationStream = GroupNotificationKindStream<BoosterCancelledByAdmin>;
// An admin's cancellation shows up here and not in BoosterCancelledStream. The type is compared
// whole, so "booster_cancelled" does not match "booster_cancelled_by_admin", although the one
// begins with the other. Code that reacts to any cancelled booster needs both streams.
class BoosterCancelledByAdminStream final
    : public AbstractHotStream<BoosterCancelledByAdmin, IBoosterCancelledByAdminStream> {
  Observable<BoosterCancelledByAdmin> Describe() override {
    return boosterCancelledByAdminHistoryStream_->Merge(*boosterCancelledByAdminNotificationStream_);
  }
  Inject<IBoosterCancelledByAdminHistoryStream> boosterCancelledByAdminHistoryStream_;
  Inject<IBoosterCancelledByAdminNotificationStream> boosterCancelledByAdminNotificationStream_;
};

using IClubLicencePurchasedHistoryStream = IKindHistoryStream<ClubLicencePurchased>;
using IClubLicencePurchasedNotificationStream = IKindNotificationStream<ClubLicencePurchased>;
using IClubLicencePurchasedStream = IKindStream<ClubLicencePurchased>;
using ClubLicencePurchasedHistoryStream = GroupHistoryKindStream<ClubLicencePurchased>;
using ClubLicencePurchasedNotificationStream = GroupNotificationKindStream<ClubLicencePurchased>;
// Carries LicenceChange's layout, as the two cancelling streams below do. The stream a record came
// from, and its type, tell whether LicenceCount belongs to a purchase or to a cancellation.
class ClubLicencePurchasedStream final : public AbstractHotStream<ClubLicencePurchased, IClubLicencePurchasedStream> {
  Observable<ClubLicencePurchased> Describe() override {
    return clubLicencePurchasedHistoryStream_->Merge(*clubLicencePurchasedNotificationStream_);
  }
  Inject<IClubLicencePurchasedHistoryStream> clubLicencePurchasedHistoryStream_;
  Inject<IClubLicencePurchasedNotificationStream> clubLicencePurchasedNotificationStream_;
};

using IClubLicenceCancelledHistoryStream = IKindHistoryStream<ClubLicenceCancelled>;
using IClubLicenceCancelledNotificationStream = IKindNotificationStream<ClubLicenceCancelled>;
using IClubLicenceCancelledStream = IKindStream<ClubLicenceCancelled>;
using ClubLicenceCancelledHistoryStream = GroupHistoryKindStream<ClubLicenceCancelled>;
using ClubLicenceCancelledNotificationStream = GroupNotificationKindStream<ClubLicenceCancelled>;
class ClubLicenceCancelledStream final : public AbstractHotStream<ClubLicenceCancelled, IClubLicenceCancelledStream> {
  Observable<ClubLicenceCancelled> Describe() override {
    // Both halves have been through ReadKind before they meet, so a malformed message has already
    // been dropped and cannot disturb the other half.
    return clubLicenceCancelledHistoryStream_->Merge(*clubLicenceCancelledNotificationStream_);
  }
  Inject<IClubLicenceCancelledHistoryStream> clubLicenceCancelledHistoryStream_;
  Inject<IClubLicenceCancelledNotificationStream> clubLicenceCancelledNotificationStream_;
};

using IClubLicenceCancelledByAdminHistoryStream = IKindHistoryStream<ClubLicenceCancelledByAdmin>;
using IClubLicenceCancelledByAdminNotificationStream = IKindNotificationStream<ClubLicenceCancelledByAdmin>;
using IClubLicenceCancelledByAdminStream = IKindStream<ClubLicenceCancelledByAdmin>;
using ClubLicenceCancelledByAdminHistoryStream = GroupHistoryKindStream<ClubLicenceCancelledByAdmin>;
using ClubLicenceCancelledByAdminNotificationStream = GroupNotificationKindStream<ClubLicenceCancelledByAdmin>;
// The record has the same fields as ClubLicenceCancelled but is a distinct type, so the two
// streams cannot be merged with each other directly; a consumer handles them side by side.
class ClubLicenceCancelledByAdminStream final
    : public AbstractHotStream<ClubLicenceCancelledByAdmin, IClubLicenceCancelledByAdminStream> {
  Observable<ClubLicenceCancelledByAdmin> Describe() override {
    return clubLicenceCancelledByAdminHistoryStream_->Merge(*clubLicenceCancelledByAdminNotificationStream_);
  }
  Inject<IClubLicenceCancelledByAdminHistoryStream> clubLicenceCancelledByAdminHistoryStream_;
  Inject<IClubLicenceCancelledByAdminNotificationStream> clubLicenceCancelledByAdminNotificationStream_;
};

using IClubPrivateStatusUpdatedHistoryStream = IKindHistoryStream<ClubPrivateStatusUpdated>;
using IClubPrivateStatusUpdatedNotificationStream = IKindNotificationStream<ClubPrivateStatusUpdated>;
using IClubPrivateStatusUpdatedStream = IKindStream<ClubPrivateStatusUpdated>;
using ClubPrivateStatusUpdatedHistoryStream = GroupHistoryKindStream<ClubPrivateStatusUpdated>;
using ClubPrivateStatusUpdatedNotificationStream = GroupNotificationKindStream<ClubPrivateStatusUpdated>;
// Delivers the flag together with the user who changed it. Since records come in order of arrival,
// the last one received is not necessarily the newest; a consumer that keeps the current state
// should compare Timestamp before it overwrites.
class ClubPrivateStatusUpdatedStream final
    : public AbstractHotStream<ClubPrivateStatusUpdated, IClubPrivateStatusUpdatedStream> {
  Observable<ClubPrivateStatusUpdated> Describe() override {
    return privateStatusUpdatedHistoryStream_->Merge(*privateStatusUpdatedNotificationStream_);
  }
  Inject<IClubPrivateStatusUpdatedHistoryStream> privateStatusUpdatedHistoryStream_;
  Inject<IClubPrivateStatusUpdatedNotificationStream> privateStatusUpdatedNotificationStream_;
};

using IClubPrivateStatusUpdatedByAdminHistoryStream = IKindHistoryStream<ClubPrivateStatusUpdatedByAdmin>;
using IClubPrivateStatusUpdatedByAdminNotificationStream = IKindNotificationStream<ClubPrivateStatusUpdatedByAdmin>;
using IClubPrivateStatusUpdatedByAdminStream = IKindStream<ClubPrivateStatusUpdatedByAdmin>;
using ClubPrivateStatusUpdatedByAdminHistoryStream = GroupHistoryKindStream<ClubPrivateStatusUpdatedByAdmin>;
using ClubPrivateStatusUpdatedByAdminNotificationStream = GroupNotificationKindStream<ClubPrivateStatusUpdatedByAdmin>;
// Its records have no user id, so they cannot stand in for those of
// ClubPrivateStatusUpdatedStream. Both streams bear on the same flag, and a consumer that follows
// it has to listen to both and compare their times.
class ClubPrivateStatusUpdatedByAdminStream final
    : public AbstractHotStream<ClubPrivateStatusUpdatedByAdmin, IClubPrivateStatusUpdatedByAdminStream> {
  Observable<ClubPrivateStatusUpdatedByAdmin> Describe() override {
    return clubPrivateStatusUpdatedByAdminHistoryStream_->Merge(*clubPrivateStatusUpdatedByAdminNotificationStream_);
  }
  Inject<IClubPrivateStatusUpdatedByAdminHistoryStream> clubPrivateStatusUpdatedByAdminHistoryStream_;
  Inject<IClubPrivateStatusUpdatedByAdminNotificationStream> clubPrivateStatusUpdatedByAdminNotificationStream_;
};

using IMemberJoinedHistoryStream = IKindHistoryStream<MemberJoined>;
using IMemberJoinedNotificationStream = IKindNotificationStream<MemberJoined>;
using IMemberJoinedStream = IKindStream<MemberJoined>;
using MemberJoinedHistoryStream = GroupHistoryKindStream<MemberJoined>;
using MemberJoinedNotificationStream = GroupNotificationKindStream<MemberJoined>;
// A history record here tells of a past arrival, and the same member may have left since. Whether
// someone is in the club now does not follow from this stream alone.
class MemberJoinedStream final : public AbstractHotStream<MemberJoined, IMemberJoinedStream> {
  Observable<MemberJoined> Describe() override {
    return memberJoinedHistoryStream_->Merge(*memberJoinedNotificationStream_);
  }
  Inject<IMemberJoinedHistoryStream> memberJoinedHistoryStream_;
  Inject<IMemberJoinedNotificationStream> memberJoinedNotificationStream_;
};

using IMemberLeftHistoryStream = IKindHistoryStream<MemberLeft>;
using IMemberLeftNotificationStream = IKindNotificationStream<MemberLeft>;
using IMemberLeftStream = IKindStream<MemberLeft>;
using MemberLeftHistoryStream = GroupHistoryKindStream<MemberLeft>;
/// The one live stream that runs from the context's start.
using MemberLeftNotificationStream = HotGroupNotificationKindStream<MemberLeft>;
// Merges like its neighbours, but its live half is a HotGroupNotificationKindStream and so comes
// without Share. The difference lies wholly in the alias above; the injected interface is the same
// kind as elsewhere.
class MemberLeftStream final : public AbstractHotStream<MemberLeft, IMemberLeftStream> {
  Observable<MemberLeft> Describe() override { return memberLeftHistoryStream_->Merge(*memberLeftNotificationStream_); }
  Inject<IMemberLeftHistoryStream> memberLeftHistoryStream_;
  Inject<IMemberLeftNotificationStream> memberLeftNotificationStream_;
};

using IMemberKickedHistoryStream = IKindHistoryStream<MemberKicked>;
using IMemberKickedNotificationStream = IKindNotificationStream<MemberKicked>;
using IMemberKickedStream = IKindStream<MemberKicked>;
using MemberKickedHistoryStream = GroupHistoryKindStream<MemberKicked>;
using MemberKickedNotificationStream = GroupNotificationKindStream<MemberKicked>;
// A kick is a kind of its own and does not appear in MemberLeftStream. Whoever wants each
// departure has to combine that stream with this one and with the two kick streams that follow.
class MemberKickedStream final : public AbstractHotStream<MemberKicked, IMemberKickedStream> {
  Observable<MemberKicked> Describe() override {
    return memberKickedHistoryStream_->Merge(*memberKickedNotificationStream_);
  }
  Inject<IMemberKickedHistoryStream> memberKickedHistoryStream_;
  Inject<IMemberKickedNotificationStream> memberKickedNotificationStream_;
};

using IMemberKickedByAdminHistoryStream = IKindHistoryStream<MemberKickedByAdmin>;
using IMemberKickedByAdminNotificationStream = IKindNotificationStream<MemberKickedByAdmin>;
using IMemberKickedByAdminStream = IKindStream<MemberKickedByAdmin>;
using MemberKickedByAdminHistoryStream = GroupHistoryKindStream<MemberKickedByAdmin>;
using MemberKickedByAdminNotificationStream = GroupNotificationKindStream<MemberKickedByAdmin>;
// The records bring a CustomMessage in place of a kicker id, so a text written for MemberKicked
// cannot be reused as it stands.
class MemberKickedByAdminStream final : public AbstractHotStream<MemberKickedByAdmin, IMemberKickedByAdminStream> {
  Observable<MemberKickedByAdmin> Describe() override {
    return memberKickedByAdminHistoryStream_->Merge(*memberKickedByAdminNotificationStream_);
  }
  Inject<IMemberKickedByAdminHistoryStream> memberKickedByAdminHistoryStream_;
  Inject<IMemberKickedByAdminNotificationStream> memberKickedByAdminNotificationStream_;
};

using IMemberKickedByLicenceUpdateHistoryStream = IKindHistoryStream<MemberKickedByLicenceUpdate>;
using IMemberKickedByLicenceUpdateNotificationStream = IKindNotificationStream<MemberKickedByLicenceUpdate>;
using IMemberKickedByLicenceUpdateStream = IKindStream<MemberKickedByLicenceUpdate>;
using MemberKickedByLicenceUpdateHistoryStream = GroupHistoryKindStream<MemberKickedByLicenceUpdate>;
using MemberKickedByLicenceUpdateNotificationStream = GroupNotificationKindStream<MemberKickedByLicenceUpdate>;
// Has the same layout as the admin's kick and is kept apart by its type, which lets a consumer
// word the reason differently.
class MemberKickedByLicenceUpdateStream final
    : public AbstractHotStream<MemberKickedByLicenceUpdate, IMemberKickedByLicenceUpdateStream> {
  Observable<MemberKickedByLicenceUpdate> Describe() override {
    return memberKickedByLicenceUpdateHistoryStream_->Merge(*memberKickedByLicenceUpdateNotificationStream_);
  }
  Inject<IMemberKickedByLicenceUpdateHistoryStream> memberKickedByLicenceUpdateHistoryStream_;
  Inject<IMemberKickedByLicenceUpdateNotificationStream> memberKickedByLicenceUpdateNotificationStream_;
};

// The user messages' kinds: history, live, and both merged.

using IClubDisbandedHistoryStream = IKindHistoryStream<ClubDisbanded>;
using IClubDisbandedNotificationStream = IKindNotificationStream<ClubDisbanded>;
using IClubDisbandedStream = IKindStream<ClubDisbanded>;
using ClubDisbandedHistoryStream = UserHistoryKindStream<ClubDisbanded>;
using ClubDisbandedNotificationStream = UserNotificationKindStream<ClubDisbanded>;
// The first of the merged streams built on user messages. Unlike the club events above, these
// stand on AbstractBasicStream, so the merged result is shared explicitly in Describe.
class ClubDisbandedStream final : public AbstractBasicStream<ClubDisbanded, IClubDisbandedStream> {
  Observable<ClubDisbanded> Describe() override {
    // The halves are shared already, but that covers each of them alone; this Share is for the
    // subscribers of the merged stream. It has to come after Merge, as a Share on one half would
    // leave the merge itself unshared.
    return clubDisbandedHistoryStream_->Merge(*clubDisbandedNotificationStream_).Share();
  }
  Inject<IClubDisbandedHistoryStream> clubDisbandedHistoryStream_;
  Inject<IClubDisbandedNotificationStream> clubDisbandedNotificationStream_;
};

using IClubDisbandedByAdminHistoryStream = IKindHistoryStream<ClubDisbandedByAdmin>;
using IClubDisbandedByAdminNotificationStream = IKindNotificationStream<ClubDisbandedByAdmin>;
using IClubDisbandedByAdminStream = IKindStream<ClubDisbandedByAdmin>;
using ClubDisbandedByAdminHistoryStream = UserHistoryKindStream<ClubDisbandedByAdmin>;
using ClubDisbandedByAdminNotificationStream = UserNotificationKindStream<ClubDisbandedByAdmin>;
// Disbanding by an admin arrives under its own record type, so a consumer that reacts to the end
// of a club in general needs this stream and ClubDisbandedStream.
class ClubDisbandedByAdminStream final : public AbstractBasicStream<ClubDisbandedByAdmin, IClubDisbandedByAdminStream> {
  Observable<ClubDisbandedByAdmin> Describe() override {
    return clubDisbandedByAdminHistoryStream_->Merge(*clubDisbandedByAdminNotificationStream_).Share();
  }
  Inject<IClubDisbandedByAdminHistoryStream> clubDisbandedByAdminHistoryStream_;
  Inject<IClubDisbandedByAdminNotificationStream> clubDisbandedByAdminNotificationStream_;
};

using IClubJoinRequestAcceptedHistoryStream = IKindHistoryStream<ClubJoinRequestAccepted>;
using IClubJoinRequestAcceptedNotificationStream = IKindNotificationStream<ClubJoinRequestAccepted>;
using IClubJoinRequestAcceptedStream = IKindStream<ClubJoinRequestAccepted>;
using ClubJoinRequestAcceptedHistoryStream = UserHistoryKindStream<ClubJoinRequestAccepted>;
using ClubJoinRequestAcceptedNotificationStream = UserNotificationKindStream<ClubJoinRequestAccepted>;
// Addressed to the user, and thus read from the user's messages. JoinRequestUpdated, with its
// Accepted flag, comes from the group's messages instead, so the two are separate streams with
// separate sources.
class ClubJoinRequestAcceptedStream final
    : public AbstractBasicStream<ClubJoinRequestAccepted, IClubJoinRequestAcceptedStream> {
  Observable<ClubJoinRequestAccepted> Describe() override {
    return clubJoinRequestAcceptedHistoryStream_->Merge(*clubJoinRequestAcceptedNotificationStream_).Share();
  }
  Inject<IClubJoinRequestAcceptedHistoryStream> clubJoinRequestAcceptedHistoryStream_;
  Inject<IClubJoinRequestAcceptedNotificationStream> clubJoinRequestAcceptedNotificationStream_;
};

using IUserKickedFromClubHistoryStream = IKindHistoryStream<UserKickedFromClub>;
using IUserKickedFromClubNotificationStream = IKindNotificationStream<UserKickedFromClub>;
using IUserKickedFromClubStream = IKindStream<UserKickedFromClub>;
using UserKickedFromClubHistoryStream = UserHistoryKindStream<UserKickedFromClub>;
using UserKickedFromClubNotificationStream = UserNotificationKindStream<UserKickedFromClub>;
// The user's side of a kick, while MemberKickedStream is read from the group's messages. Nothing
// here links the two, so a consumer of both may have to deal with one event twice.
class UserKickedFromClubStream final : public AbstractBasicStream<UserKickedFromClub, IUserKickedFromClubStream> {
  Observable<UserKickedFromClub> Describe() override {
    return userKickedFromClubHistoryStream_->Merge(*userKickedFromClubNotificationStream_).Share();
  }
  Inject<IUserKickedFromClubHistoryStream> userKickedFromClubHistoryStream_;
  Inject<IUserKickedFromClubNotificationStream> userKickedFromClubNotificationStream_;
};

using IUserKickedFromClubByAdminHistoryStream = IKindHistoryStream<UserKickedFromClubByAdmin>;
using IUserKickedFromClubByAdminNotificationStream = IKindNotificationStream<UserKickedFromClubByAdmin>;
using IUserKickedFromClubByAdminStream = IKindStream<UserKickedFromClubByAdmin>;
using UserKickedFromClubByAdminHistoryStream = UserHistoryKindStream<UserKickedFromClubByAdmin>;
using UserKickedFromClubByAdminNotificationStream = UserNotificationKindStream<UserKickedFromClubByAdmin>;
// Where the record is a discardable user message, ReadKind has put the envelope's id into it
// before the merge, so the id is there whichever half the record came through.
class UserKickedFromClubByAdminStream final
    : public AbstractBasicStream<UserKickedFromClubByAdmin, IUserKickedFromClubByAdminStream> {
  Observable<UserKickedFromClubByAdmin> Describe() override {
    return userKickedFromClubByAdminHistoryStream_->Merge(*userKickedFromClubByAdminNotificationStream_).Share();
  }
  Inject<IUserKickedFromClubByAdminHistoryStream> userKickedFromClubByAdminHistoryStream_;
  Inject<IUserKickedFromClubByAdminNotificationStream> userKickedFromClubByAdminNotificationStream_;
};

using IUserKickedFromClubByLicenceUpdateHistoryStream = IKindHistoryStream<UserKickedFromClubByLicenceUpdate>;
using IUserKickedFromClubByLicenceUpdateNotificationStream = IKindNotificationStream<UserKickedFromClubByLicenceUpdate>;
using IUserKickedFromClubByLicenceUpdateStream = IKindStream<UserKickedFromClubByLicenceUpdate>;
using UserKickedFromClubByLicenceUpdateHistoryStream = UserHistoryKindStream<UserKickedFromClubByLicenceUpdate>;
using UserKickedFromClubByLicenceUpdateNotificationStream =
    UserNotificationKindStream<UserKickedFromClubByLicenceUpdate>;
// Keeps a kick caused by a licence update apart from the other two user kicks, all the way from
// the type check to the stream that is injected.
class UserKickedFromClubByLicenceUpdateStream final
    : public AbstractBasicStream<UserKickedFromClubByLicenceUpdate, IUserKickedFromClubByLicenceUpdateStream> {
  Observable<UserKickedFromClubByLicenceUpdate> Describe() override {
    return userKickedFromClubByLicenceUpdateHistoryStream_->Merge(*userKickedFromClubByLicenceUpdateNotificationStream_)
        .Share();
  }
  Inject<IUserKickedFromClubByLicenceUpdateHistoryStream> userKickedFromClubByLicenceUpdateHistoryStream_;
  Inject<IUserKickedFromClubByLicenceUpdateNotificationStream> userKickedFromClubByLicenceUpdateNotificationStream_;
};

using IUserClubRecruitReceivedHistoryStream = IKindHistoryStream<IClubRecruitRequest>;
using IUserClubRecruitReceivedNotificationStream = IKindNotificationStream<IClubRecruitRequest>;
using IUserClubRecruitReceivedStream = IKindStream<IClubRecruitRequest>;
using UserClubRecruitReceivedHistoryStream = UserHistoryKindStream<ClubRecruitRequest>;
using UserClubRecruitReceivedNotificationStream = UserNotificationKindStream<ClubRecruitRequest>;
// The interfaces are declared over IClubRecruitRequest, while the reading templates are given
// ClubRecruitRequest. Both names have to denote one type for those classes to satisfy the injected
// fields, since instances of a template over two distinct types are unrelated.
class UserClubRecruitReceivedStream final
    : public AbstractBasicStream<IClubRecruitRequest, IUserClubRecruitReceivedStream> {
  Observable<IClubRecruitRequest> Describe() override {
    // Old and new requests come through together, so a request from history may have been dealt
    // with before; the stream keeps no note of what has been handled.
    return userClubRecruitReceivedHistoryStream_->Merge(*userClubRecruitReceivedNotificationStream_).Share();
  }
  Inject<IUserClubRecruitReceivedHistoryStream> userClubRecruitReceivedHistoryStream_;
  Inject<IUserClubRecruitReceivedNotificationStream> userClubRecruitReceivedNotificationStream_;
};

}  // namespace zedivi::clubs::chat
