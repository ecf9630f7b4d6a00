#pragma once

#include <optional>
#include <type_traits>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/group_messages.h"
#include "clubs/chat/user_messages.h"
#include "engine/core/log.h"
#include "foundation/streams/streams.h"

// The streams of each message kind: a few shapes, one alias per kind.

namespace zedivi::clubs::chat {

/// The envelope's payload as its kind, stamped; nothing when the envelope is of another kind or its data does not
/// read, which is logged and ends nothing.
template <class Record>
std::optional<Record> ReadKind(const Message& message) {
  if (message.Type != Record::kType) return std::nullopt;
  const std::optional<Json> data = Json::TryParse(message.Data);
  if (!data || !data->IsObject()) {
    LogWarning("Chat: a \"{}\" message whose data is not a JSON object, dropped", message.Type);
    return std::nullopt;
  }
  Record record;
  JsonFields::Read(*data, record);
  record.Stamp(message.TimeStamp);
  if constexpr (std::is_base_of_v<IDiscardableUserMessage, Record>) record.SetUuid(message.UuId);
  return record;
}

template <class Record>
Observable<Record> OfKind(const IObservable<Message>& envelopes) {
  return envelopes.MapSome(&ReadKind<Record>);
}

/// History and live, merged; or the only stream of a kind that is not told apart by origin.
template <class Record>
struct IKindStream : virtual IObservable<Record> {};
template <class Record>
struct IKindHistoryStream : virtual IObservable<Record> {};
template <class Record>
struct IKindNotificationStream : virtual IObservable<Record> {};

/// A kind read from every group message, history and live.
template <class Record>
class CombinedKindStream final : public AbstractHotStream<Record, IKindStream<Record>> {
  Observable<Record> Describe() override { return OfKind<Record>(*groupMessageNotificationAndHistoryStream_); }
  Inject<IGroupMessageNotificationAndHistoryStream> groupMessageNotificationAndHistoryStream_;
};

template <class Record>
class GroupHistoryKindStream final : public AbstractBasicStream<Record, IKindHistoryStream<Record>> {
  Observable<Record> Describe() override { return OfKind<Record>(*groupMessageHistoryMessageStream_).Share(); }
  Inject<IGroupMessageHistoryMessageStream> groupMessageHistoryMessageStream_;
};

inline Observable<Message> EnvelopesOf(const IObservable<GroupMessageNotification>& notifications) {
  return notifications.Map([](const GroupMessageNotification& notification) { return notification.Message; });
}

template <class Record>
class GroupNotificationKindStream final : public AbstractBasicStream<Record, IKindNotificationStream<Record>> {
  Observable<Record> Describe() override {
    return OfKind<Record>(EnvelopesOf(*groupMessageNotificationStream_)).Share();
  }
  Inject<IGroupMessageNotificationStream> groupMessageNotificationStream_;
};

/// The live kind that runs from the context's start.
template <class Record>
class HotGroupNotificationKindStream final : public AbstractHotStream<Record, IKindNotificationStream<Record>> {
  Observable<Record> Describe() override { return OfKind<Record>(EnvelopesOf(*groupMessageNotificationStream_)); }
  Inject<IGroupMessageNotificationStream> groupMessageNotificationStream_;
};

template <class Record>
class MergedKindStream final : public AbstractHotStream<Record, IKindStream<Record>> {
  Observable<Record> Describe() override { return history_->Merge(*notification_); }
  Inject<IKindHistoryStream<Record>> history_;
  Inject<IKindNotificationStream<Record>> notification_;
};

template <class Record>
class UserHistoryKindStream final : public AbstractBasicStream<Record, IKindHistoryStream<Record>> {
  Observable<Record> Describe() override { return OfKind<Record>(*userMessageHistoryMessageStream_).Share(); }
  Inject<IUserMessageHistoryMessageStream> userMessageHistoryMessageStream_;
};

template <class Record>
class UserNotificationKindStream final : public AbstractBasicStream<Record, IKindNotificationStream<Record>> {
  Observable<Record> Describe() override {
    const auto envelope = [](const UserMessageNotification& notification) { return notification.Message; };
    return OfKind<Record>(userMessageNotificationStream_->Map(envelope)).Share();
  }
  Inject<IUserMessageNotificationStream> userMessageNotificationStream_;
};

template <class Record>
class UserMergedKindStream final : public AbstractBasicStream<Record, IKindStream<Record>> {
  Observable<Record> Describe() override { return history_->Merge(*notification_).Share(); }
  Inject<IKindHistoryStream<Record>> history_;
  Inject<IKindNotificationStream<Record>> notification_;
};

// The kinds read from every group message.
using IChatMessageStream = IKindStream<ChatMessage>;
using IClubCoaAssetUnlockedStream = IKindStream<ClubCoaAssetUnlocked>;
using IClubCoaUpdatedStream = IKindStream<ClubCoaUpdated>;
using IClubDescriptionUpdatedStream = IKindStream<ClubDescriptionUpdated>;
using IClubPeriodFinishedStream = IKindStream<ClubPeriodFinished>;
using IMemberDemotedStream = IKindStream<MemberDemoted>;
using IMemberDemotedByAdminStream = IKindStream<MemberDemotedByAdmin>;
using IMemberPromotedStream = IKindStream<MemberPromoted>;
using IMemberPromotedByAdminStream = IKindStream<MemberPromotedByAdmin>;
using IOwnershipTransferredStream = IKindStream<OwnershipTransferred>;
using IOwnershipTransferredByAdminStream = IKindStream<OwnershipTransferredByAdmin>;
using IStickyNewsDeletedStream = IKindStream<StickyNewsDeleted>;
using IStickyNewsUpdatedStream = IKindStream<StickyNewsUpdated>;
using IJoinRequestStream = IKindStream<JoinRequest>;
using IJoinRequestUpdatedStream = IKindStream<JoinRequestUpdated>;

// The club events, told apart by origin.
#define ZEDIVI_CHAT_KIND_ALIASES(Kind)                     \
  using I##Kind##Stream = IKindStream<Kind>;               \
  using I##Kind##HistoryStream = IKindHistoryStream<Kind>; \
  using I##Kind##NotificationStream = IKindNotificationStream<Kind>;
ZEDIVI_CHAT_KIND_ALIASES(BoosterPurchased)
ZEDIVI_CHAT_KIND_ALIASES(BoosterCancelled)
ZEDIVI_CHAT_KIND_ALIASES(BoosterCancelledByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(ClubLicencePurchased)
ZEDIVI_CHAT_KIND_ALIASES(ClubLicenceCancelled)
ZEDIVI_CHAT_KIND_ALIASES(ClubLicenceCancelledByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(ClubPrivateStatusUpdated)
ZEDIVI_CHAT_KIND_ALIASES(ClubPrivateStatusUpdatedByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(MemberJoined)
ZEDIVI_CHAT_KIND_ALIASES(MemberLeft)
ZEDIVI_CHAT_KIND_ALIASES(MemberKicked)
ZEDIVI_CHAT_KIND_ALIASES(MemberKickedByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(MemberKickedByLicenceUpdate)

// The user messages' kinds.
ZEDIVI_CHAT_KIND_ALIASES(ClubDisbanded)
ZEDIVI_CHAT_KIND_ALIASES(ClubDisbandedByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(ClubJoinRequestAccepted)
ZEDIVI_CHAT_KIND_ALIASES(UserKickedFromClub)
ZEDIVI_CHAT_KIND_ALIASES(UserKickedFromClubByAdmin)
ZEDIVI_CHAT_KIND_ALIASES(UserKickedFromClubByLicenceUpdate)
#undef ZEDIVI_CHAT_KIND_ALIASES
using IUserClubRecruitReceivedStream = IKindStream<ClubRecruitRequest>;
using IUserClubRecruitReceivedHistoryStream = IKindHistoryStream<ClubRecruitRequest>;
using IUserClubRecruitReceivedNotificationStream = IKindNotificationStream<ClubRecruitRequest>;

}  // namespace zedivi::clubs::chat
