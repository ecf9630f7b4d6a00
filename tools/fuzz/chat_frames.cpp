// Feeds arbitrary bytes to the club chat's readers: a frame, its body as each of the server's records, the envelopes
// that it carries as each kind of group and user message, and the read marks among the player's preferences.

#include <vector>

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/frames.h"
#include "clubs/chat/group_messages.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/chat/user_messages.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "fuzz/game_application.h"

namespace {

using namespace zedivi;
using namespace zedivi::clubs::chat;

template <class... Kinds>
struct KindList {
  static void ReadAll(const Message& envelope) { (ReadOne<Kinds>(envelope), ...); }
  template <class Kind>
  static void ReadOne(Message envelope) {
    // Every kind reads every payload, so that the fuzzer need not guess the type's name.
    envelope.Type = Kind::kType;
    ReadKind<Kind>(envelope);
  }
};

using Kinds =
    KindList<BoosterPurchased, BoosterCancelled, BoosterCancelledByAdmin, ChatMessage, ClubCoaAssetUnlocked,
             ClubCoaUpdated, ClubDescriptionUpdated, ClubPeriodFinished, MemberDemoted, MemberDemotedByAdmin,
             MemberJoined, MemberLeft, MemberKicked, MemberKickedByAdmin, MemberKickedByLicenceUpdate, MemberPromoted,
             MemberPromotedByAdmin, OwnershipTransferred, OwnershipTransferredByAdmin, StickyNewsDeleted,
             StickyNewsUpdated, ClubLicenceCancelled, ClubLicenceCancelledByAdmin, ClubLicencePurchased,
             ClubPrivateStatusUpdated, ClubPrivateStatusUpdatedByAdmin, JoinRequest, JoinRequestUpdated, ClubDisbanded,
             ClubDisbandedByAdmin, ClubJoinRequestAccepted, UserKickedFromClubByAdmin,
             UserKickedFromClubByLicenceUpdate, UserKickedFromClub, ClubRecruitRequest>;

template <class Record>
Record Read(const Json& body) {
  Record record;
  JsonFields::Read(body, record);
  return record;
}

void ReadFrame(const ServerMessage& frame) {
  const std::optional<Json> body = ReadBody(frame);
  if (!body) return;
  Read<AuthenticationResponse>(*body);
  Read<ServerTimestamp>(*body);
  Read<OnlineGroupMembers>(*body);
  Read<GroupMemberBecomeOnline>(*body);
  Read<GroupMemberBecomeOffline>(*body);
  ReadMarker(Read<UserPreferences>(*body), kLastReadChatMessageTimestamp, "Fuzz");
  Read<GroupMessageHistory>(*body).ToString();
  for (const Message& envelope : Read<GroupMessageHistory>(*body).Messages) Kinds::ReadAll(envelope);
  for (const Message& envelope : Read<UserMessageHistory>(*body).Messages) Kinds::ReadAll(envelope);
  Kinds::ReadAll(Read<GroupMessageNotification>(*body).Message);
  Kinds::ReadAll(Read<UserMessageNotification>(*body).Message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

/// The input is one frame as it comes off the socket; its text after the type is also read as a payload of each kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const std::optional<ServerMessage> frame = ServerMessageHelper::CreateServerMessageFromByteArray(bytes);
  if (!frame) return 0;
  ReadFrame(*frame);
  Kinds::ReadAll(Message{.TimeStamp = 1, .UuId = "u", .Type = "", .Data = frame->Message});
  return 0;
}
