/*
 * Builds the club chat client out of streams: senders turn inputs into binary frames, and readers
 * turn received frames into typed records. Going out, an opened socket yields the authentication
 * frame, and a successful answer then releases the two subscription requests and the discards.
 * Coming in, each binary message becomes a ServerMessage, which the typed streams filter by type
 * and read; the history, merged and marker streams derive from those. The classes reach each other
 * through injected interfaces, so the installers at the end decide what takes part.
 */
#include "clubs/chat/chat_streams.h"

#include <charconv>

#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/setting_keys.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"

namespace zedivi::clubs::chat {
namespace {

using Frame = std::vector<uint8_t>;

// Turns a record into one whole frame by way of its JSON. Nothing here checks that type and record
// belong together, so the pair must be matched by hand at each call.
template <class Record>
Frame FrameOf(ClientMessageType type, const Record& record) {
  return ClientMessageHelper::CreateByteArrayFromTypeAndMessage(type, record);
}

// Failed, Maintenance and None all count as no success, so whatever filters on this stays silent
// until the server accepts the player.
bool IsSuccess(const AuthenticationResponse& answer) { return answer.Status == AuthenticationStatus::Success; }

// Senders.

template <class Self>
using Sender = AbstractBasicStream<Frame, IClientMessageStream>;

/// The first frame on every socket: made when the socket opens, once the key and the token have come.
class AuthenticationRequestStream final : public Sender<AuthenticationRequestStream> {
  Observable<Frame> Describe() override {
    // The socket itself is not used: its opening only sets off the frame.
    const auto frame = [](const net::WebSocketPtr&, const std::string& key, const std::string& token) {
      return FrameOf(ClientMessageType::AuthenticationRequest, AuthenticationRequest{key, token});
    };
    // Nothing comes until all three sources have given a value. After that, each new value from
    // one of them makes a frame with the latest of the others, so a reopened socket gets its
    // request from the key and token already held.
    return rx::CombineLatest(frame, *socketOpenStream_, *apiKeyStream_, *userTokenStream_).Share();
  }
  Inject<net::ISocketOpenStream> socketOpenStream_;
  Inject<IApiKeyStream> apiKeyStream_;
  Inject<IUserTokenStream> userTokenStream_;
};

// Asks for the club's messages once authentication has succeeded and a group id is known, in
// whichever order the two come.
class SubscribeGroupRequestStream final : public Sender<SubscribeGroupRequestStream> {
  Observable<Frame> Describe() override {
    const auto frame = [](const AuthenticationResponse&, const std::string& groupId) {
      return FrameOf(ClientMessageType::SubscribeGroupRequest, SubscribeGroupRequest{groupId});
    };
    // CombineLatest answers to both sides: a new success, as after a reconnection, asks again with
    // the id already held, and an id that changes from 12 to 34 asks again with 34. Failed answers
    // are filtered out first, so they neither ask nor replace an earlier success.
    return authenticationResponseStream_->Filter(&IsSuccess).CombineLatest(*groupIdStream_, frame).Share();
  }
  Inject<IAuthenticationResponseStream> authenticationResponseStream_;
  Inject<IGroupIdStream> groupIdStream_;
};

// Needs no group id, so one successful answer gives one request. The record has no fields: the
// type of the frame carries the whole meaning.
class SubscribeUserMessageRequestStream final : public Sender<SubscribeUserMessageRequestStream> {
  Observable<Frame> Describe() override {
    return authenticationResponseStream_->Filter(&IsSuccess)
        .Map([] { return FrameOf(ClientMessageType::SubscribeUserMessage, SubscribeUserMessageRequest{}); })
        .Share();
  }
  Inject<IAuthenticationResponseStream> authenticationResponseStream_;
};

// Tells the server which user messages have been consumed, but does not listen for them until
// authentication has succeeded.
class SendDiscardUserMessageStream final : public Sender<SendDiscardUserMessageStream> {
  Observable<Frame> Describe() override {
    const auto discards = [this] {
      return clientDiscardUserMessageToSendStream_->Map([](const DiscardablePtr& message) {
        // The message is dereferenced unchecked, so the source must emit non-null pointers. Only
        // the uuid goes into the frame.
        return FrameOf(ClientMessageType::DiscardUserMessage, DiscardUserMessage{message->Uuid()});
      });
    };
    // SwitchMap drops the subscription of the earlier success when a new one comes. With FlatMap,
    // two logins would leave two subscriptions, and one consumed message would be sent twice.
    return authenticationResponseStream_->Filter(&IsSuccess).SwitchMap(discards).Share();
  }
  Inject<IClientDiscardUserMessageToSendStream> clientDiscardUserMessageToSendStream_;
  Inject<IAuthenticationResponseStream> authenticationResponseStream_;
};

// Sends each chat text to the group that is current when the text comes. It waits for a group id,
// but not for the authentication answer.
class SendGroupChatMessageStream final : public Sender<SendGroupChatMessageStream> {
  Observable<Frame> Describe() override {
    const auto texts = [this](const std::string& groupId) {
      return clientGroupMessageToSendStream_->Map([groupId](const std::string& content) {
        return FrameOf(ClientMessageType::SendGroupMessageChat, SendGroupChatMessage{groupId, content});
      });
    };
    // With CombineLatest, a change from club 12 to club 34 would send the last text again, to 34.
    // SwitchMap only changes the group of the texts that follow, as long as their source does not
    // replay.
    return groupIdStream_->SwitchMap(texts).Share();
  }
  Inject<IClientGroupMessageToSendStream> clientGroupMessageToSendStream_;
  Inject<IGroupIdStream> groupIdStream_;
};

// Gives one request for each signal, with the group id current at that moment. Signals that come
// before the first id are not listened to.
class SendGetOnlineGroupMembersStream final : public Sender<SendGetOnlineGroupMembersStream> {
  Observable<Frame> Describe() override {
    const auto requests = [this](const std::string& groupId) {
      return clientGetOnlineGroupMembersStream_->Map(
          [groupId] { return FrameOf(ClientMessageType::GetOnlineGroupMembers, GetOnlineGroupMembers{groupId}); });
    };
    return groupIdStream_->SwitchMap(requests).Share();
  }
  Inject<IClientGetOnlineGroupMembersStream> clientGetOnlineGroupMembersStream_;
  Inject<IGroupIdStream> groupIdStream_;
};

// Passes a list of keys on as one request, unchanged even when it is empty, and without waiting
// for the authentication answer.
class SendGetPreferencesStream final : public Sender<SendGetPreferencesStream> {
  Observable<Frame> Describe() override {
    return clientGetPrefencesStream_
        ->Map([](const std::vector<std::string>& keys) {
          return FrameOf(ClientMessageType::GetPreferences, GetPreferences{keys});
        })
        .Share();
  }
  Inject<IClientGetPrefencesStream> clientGetPrefencesStream_;
};

// Driven by a method call rather than by an injected stream: UpdatePreferences pushes a frame into
// a subject, and Describe hands that subject out.
class SendUpdatePreferencesStream final
    : public AbstractBasicStream<Frame, IClientMessageStream, IUpdatePreferencesSetter> {
 public:
  void UpdatePreferences(const std::vector<Preference>& preferences) override {
    // The record needs its namespace here, since inside this class the plain name means the
    // method. A subject keeps nothing, so a frame pushed while nobody is subscribed is lost.
    frames_.OnNext(FrameOf(ClientMessageType::UpdatePreferences, chat::UpdatePreferences{preferences}));
  }

 private:
  // A subject already gives each value to all its subscribers, so no Share is needed.
  Observable<Frame> Describe() override { return frames_; }
  Subject<Frame> frames_;
};

// What the server sends.

class ServerMessageStream final : public AbstractBasicStream<ServerMessage, IServerMessageStream> {
  Observable<ServerMessage> Describe() override {
    // MapSome leaves out a message too short to hold a type. Share lets the typed streams work
    // from one decoding of a message instead of repeating it for each subscriber.
    return binaryMessageStream_->MapSome(&ServerMessageHelper::CreateServerMessageFromByteArray).Share();
  }
  Inject<net::IBinaryMessageStream> binaryMessageStream_;
};

/// The frames of one type, read as their record; one whose body does not read is dropped.
template <class Record>
Observable<Record> FramesOf(const IObservable<ServerMessage>& frames, ServerMessageType type) {
  return frames.MapSome([type](const ServerMessage& frame) -> std::optional<Record> {
    // The type is compared before the body is parsed, so a stream spends no parsing on the frames
    // of others and logs no warning about them.
    if (frame.MessageType != type) return std::nullopt;
    const std::optional<Json> body = ReadBody(frame);
    if (!body) return std::nullopt;
    Record record;
    JsonFields::Read(*body, record);
    return record;
  });
}

// One class serves many received types: the aliases below only choose the record, the wire type
// and the interface. The three must agree, as nothing in the template ties a type's number to its
// record.
template <class Record, ServerMessageType kType, class Interface>
class FrameStream final : public AbstractBasicStream<Record, Interface> {
  Observable<Record> Describe() override { return FramesOf<Record>(*serverMessageStream_, kType).Share(); }
  Inject<IServerMessageStream> serverMessageStream_;
};

// Reads frames as FrameStream does, but on the hot base and without Share, like the other streams
// here that derive from AbstractHotStream.
template <class Record, ServerMessageType kType, class Interface>
class HotFrameStream final : public AbstractHotStream<Record, Interface> {
  Observable<Record> Describe() override { return FramesOf<Record>(*serverMessageStream_, kType); }
  Inject<IServerMessageStream> serverMessageStream_;
};

using Type = ServerMessageType;
using AuthenticationResponseStream =
    FrameStream<AuthenticationResponse, Type::AuthenticationResponse, IAuthenticationResponseStream>;
using GroupMessageHistoryStream =
    FrameStream<GroupMessageHistory, Type::GroupMessageHistory, IGroupMessageHistoryStream>;
using GroupMessageNotificationStream =
    HotFrameStream<GroupMessageNotification, Type::GroupMessageNotification, IGroupMessageNotificationStream>;
using UserMessageHistoryStream = FrameStream<UserMessageHistory, Type::UserMessageHistory, IUserMessageHistoryStream>;
using UserMessageNotificationStream =
    FrameStream<UserMessageNotification, Type::UserMessageNotification, IUserMessageNotificationStream>;
using ServerTimestampStream = FrameStream<ServerTimestamp, Type::ServerTimestamp, IServerTimestampStream>;
using OnlineGroupMembersStream = FrameStream<OnlineGroupMembers, Type::OnlineGroupMembers, IOnlineGroupMembersStream>;
using GroupMemberBecomeOnlineStream =
    FrameStream<GroupMemberBecomeOnline, Type::GroupMemberBecomeOnline, IGroupMemberBecomeOnlineStream>;
using GroupMemberBecomeOfflineStream =
    FrameStream<GroupMemberBecomeOffline, Type::GroupMemberBecomeOffline, IGroupMemberBecomeOfflineStream>;
using UserPreferencesStream = FrameStream<UserPreferences, Type::UserPreferences, IUserPreferencesStream>;

/// Only the arrival counts: the body is never read.
class UpdatePreferencesKOStream final : public AbstractBasicStream<Unit, IUpdatePreferencesKOStream> {
  Observable<Unit> Describe() override {
    return serverMessageStream_
        ->Filter([](const ServerMessage& frame) { return frame.MessageType == Type::UpdatePreferencesKO; })
        .AsUnit()
        .Share();
  }
  Inject<IServerMessageStream> serverMessageStream_;
};

// Gives the messages of each list one by one, in list order: a list of three gives three values,
// and an empty one gives none.
Observable<Message> Flatten(const Observable<std::vector<Message>>& lists) {
  return lists.FlatMap([](const std::vector<Message>& messages) { return rx::From(messages); });
}

// The group history as single envelopes. The history's group id is not passed on, so a subscriber
// cannot tell from an envelope which group it belongs to.
class GroupMessageHistoryMessageStream final : public AbstractHotStream<Message, IGroupMessageHistoryMessageStream> {
  Observable<Message> Describe() override {
    return Flatten(
        groupMessageHistoryStream_->Map([](const GroupMessageHistory& history) { return history.Messages; }));
  }
  Inject<IGroupMessageHistoryStream> groupMessageHistoryStream_;
};

// Brings past and live group messages together in the order of their arrival. Merge neither sorts
// by time nor removes duplicates, so a message that comes both in a history and as a notification
// appears twice.
class GroupMessageNotificationAndHistoryStream final
    : public AbstractHotStream<Message, IGroupMessageNotificationAndHistoryStream> {
  Observable<Message> Describe() override {
    return groupMessageHistoryMessageStream_->Merge(EnvelopesOf(*groupMessageNotificationStream_));
  }
  Inject<IGroupMessageHistoryMessageStream> groupMessageHistoryMessageStream_;
  Inject<IGroupMessageNotificationStream> groupMessageNotificationStream_;
};

// Used by both streams below, which each flatten the histories for themselves.
Observable<Message> UserEnvelopes(const IObservable<UserMessageHistory>& histories) {
  return Flatten(histories.Map([](const UserMessageHistory& history) { return history.Messages; }));
}

class UserMessageHistoryMessageStream final : public AbstractBasicStream<Message, IUserMessageHistoryMessageStream> {
  Observable<Message> Describe() override { return UserEnvelopes(*userMessageHistoryStream_).Share(); }
  Inject<IUserMessageHistoryStream> userMessageHistoryStream_;
};

// The same merge for user messages, with the same rule: arrival order, and duplicates stay. It
// starts from the history records, not from UserMessageHistoryMessageStream.
class UserMessageNotificationAndHistoryStream final
    : public AbstractBasicStream<Message, IUserMessageNotificationAndHistoryStream> {
  Observable<Message> Describe() override {
    const auto envelope = [](const UserMessageNotification& notification) { return notification.Message; };
    return UserEnvelopes(*userMessageHistoryStream_).Merge(userMessageNotificationStream_->Map(envelope)).Share();
  }
  Inject<IUserMessageHistoryStream> userMessageHistoryStream_;
  Inject<IUserMessageNotificationStream> userMessageNotificationStream_;
};

// The read markers.

template <const char* kKey, const char* kName, class Interface>
class MarkerStream final : public AbstractBasicStream<int64_t, Interface> {
  // Each preferences frame gives one value, even when it lacks the key: ReadMarker then returns 0.
  // Subscribers must expect that 0, and equal values in a row too.
  Observable<int64_t> Describe() override {
    return userPreferencesStream_
        ->Map([](const UserPreferences& preferences) { return ReadMarker(preferences, kKey, kName); })
        .Share();
  }
  Inject<IUserPreferencesStream> userPreferencesStream_;
};

// Named arrays with static storage, because a string literal cannot be a template argument. The
// text only names the stream in ReadMarker's error.
constexpr char kLastReadName[] = "LastReadChatMessageTimestampStream";
constexpr char kLastDiaryName[] = "LastDiaryChatMessageTimestampStream";
using LastReadChatMessageTimestampStream =
    MarkerStream<kLastReadChatMessageTimestamp, kLastReadName, ILastReadChatMessageTimestampStream>;
using LastDiaryChatMessageTimestampStream =
    MarkerStream<kLastDiaryChatMessageTimestamp, kLastDiaryName, ILastDiaryChatMessageTimestampStream>;

// The club side's inputs.

/// The chat server's address of each lobby answer that names one. An address that is not an absolute ws or wss one is
/// logged and ignored, and so is a ws one while the web service is reached over https, unless a setting allows it: the
/// chat's first frame carries the player's token.
class ClubChatServerUrlStream final : public AbstractBasicStream<std::string, net::IWebSocketUriStream> {
  Observable<std::string> Describe() override {
    // A missing key reads as empty text, so an absent web service address does not count as https.
    const auto setting = [this](std::string_view key) { return config_->HasKey(key) ? config_->GetString(key) : ""; };
    // Worked out once, when the stream is described, so a later change of the settings is not
    // seen. Lower case makes "HTTPS:" count too. With an https service and the permission absent
    // or false this is true, and ws addresses are refused; with an http service it is false
    // whatever the permission says.
    const bool plainRefused =
        ToLower(setting(kBaseWebServiceURLKey)).starts_with("https:") &&
        !(config_->HasKey(kAllowUnencryptedChatServer) && config_->GetBoolean(kAllowUnencryptedChatServer));
    return initLobbyAnswerStream_
        ->Map([](const LobbyStartAnswer& answer) { return answer.Read<ClubInitLobbyAnswerSection>().ChatServerUri; })
        .Filter([plainRefused](const std::string& address) {
          // An answer without an address is dropped without a warning, unlike one with a malformed
          // address.
          if (address.empty()) return false;
          const std::optional<Url> url = Url::Parse(address);
          // The test of url must come first, as the other conditions dereference it. An address
          // without a host is refused even when its scheme is right.
          if (!url || (url->scheme != "ws" && url->scheme != "wss") || url->host.empty()) {
            LogWarning("Chat: the chat server's address \"{}\" is no ws or wss address, ignored", address);
            return false;
          }
          // A wss address passes this test whatever the settings say.
          if (url->scheme == "ws" && plainRefused) {
            LogWarning("Chat: the chat server's address \"{}\" is not encrypted, as the web service is, ignored",
                       address);
            return false;
          }
          // The same address in two answers passes twice, as nothing here compares it with the
          // last one.
          return true;
        })
        .Share();
  }
  Inject<IInitLobbyAnswerStream> initLobbyAnswerStream_;
  Inject<AbstractConfigAsset> config_;
};

/// A setting read once, at the first subscription, and given to each subscriber at the end of its frame.
template <const char* kKey, bool kRaw, class Interface>
class SettingStream final : public AbstractBasicStream<std::string, Interface> {
  Observable<std::string> Describe() override {
    // kRaw picks the reading call: the API key goes through GetString, the player's token through
    // GetStringRaw.
    const std::string value = kRaw ? config_->GetStringRaw(kKey) : config_->GetString(kKey);
    // The text is captured by value, so later subscribers get what was read at first, even if the
    // setting has changed since. ObserveOnMain puts the delivery off, so that a subscriber is not
    // called from inside its own subscription.
    return rx::Defer([value] { return rx::Return(value).ObserveOnMain().Concat(Observable<std::string>()); });
  }
  Inject<AbstractConfigAsset> config_;
};

using ApiKeyFromConfigStream = SettingStream<kChatServerApiKey, false, IApiKeyStream>;
using UserTokenFromConfigStream = SettingStream<PersistentData::UserToken, true, IUserTokenStream>;

/// The player's club id whenever it changes. A later socket gets the current one too.
class GroupIdFromClubIdStream final : public AbstractReplayLastStream<std::string, IGroupIdStream> {
  Observable<std::string> Describe() override {
    // The ids are compared before they become text: overviews with the ids 7, 7 and 9 give "7" and
    // "9". Without this, each refreshed overview would make SubscribeGroupRequestStream ask the
    // server again.
    return myClubOverviewSuccessStream_->Map([](const IGetMyClubOverviewAnswer& overview) { return overview.Id; })
        .DistinctUntilChanged()
        .Map([](int64_t id) { return std::to_string(id); });
  }
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
};

}  // namespace

// Lenient around the number but strict within it: " +42 " gives 42, while "42x" is logged and
// gives 0. A caller cannot tell a stored 0 from a missing or unreadable marker.
int64_t ReadMarker(const UserPreferences& preferences, std::string_view key, std::string_view streamName) {
  // When several items have the key, the first one counts.
  const auto item = std::ranges::find(preferences.Items, key, &Preference::Key);
  // Neither case is logged, unlike a value that does not parse.
  if (item == preferences.Items.end() || item->Value.empty()) return 0;
  // A view, so trimming leaves item->Value whole for the error message. The casts below are needed
  // because isspace is undefined for a negative char.
  std::string_view text = item->Value;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached, or "42x" would pass as 42. A number beyond 64 bits sets error, and a
  // text of spaces alone is empty by now: both go on to the log.
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  LogError("{} - Impossible parse {} to long", streamName, item->Value);
  return 0;
}

// Binds the client itself. The address, key, token and group id that its streams inject are not
// bound here: they come from ChatConnectionInstaller or from other implementations of those
// interfaces.
void MainChatInstaller::InstallBindings(Container& container) {
  net::WebSocketStreamsInstaller::InstallBindings(container);

  // The senders all emit through IClientMessageStream, so a new one needs its class and a binding
  // here. One that is not bound sends nothing.
  BindStream<AuthenticationRequestStream>(container);
  BindStream<SubscribeGroupRequestStream>(container);
  BindStream<SubscribeUserMessageRequestStream>(container);
  BindStream<SendDiscardUserMessageStream>(container);
  BindStream<SendGroupChatMessageStream>(container);

  // The reading side: the typed streams take their frames from ServerMessageStream, and the
  // history and merged streams build on the typed ones.
  BindStream<ServerMessageStream>(container);
  BindStream<AuthenticationResponseStream>(container);
  BindStream<GroupMessageNotificationStream>(container);
  BindStream<GroupMessageHistoryStream>(container);
  BindStream<GroupMessageHistoryMessageStream>(container);
  BindStream<UserMessageNotificationStream>(container);
  BindStream<UserMessageHistoryStream>(container);
  BindStream<UserMessageHistoryMessageStream>(container);
  BindStream<ServerTimestampStream>(container);
  BindStream<OnlineGroupMembersStream>(container);

  BindStream<SendGetOnlineGroupMembersStream>(container);

  BindStream<GroupMemberBecomeOfflineStream>(container);
  BindStream<GroupMemberBecomeOnlineStream>(container);
  BindStream<GroupMessageNotificationAndHistoryStream>(container);
  BindStream<UserMessageNotificationAndHistoryStream>(container);

  // Two more senders, on the same interface as those above.
  BindStream<SendGetPreferencesStream>(container);
  BindStream<SendUpdatePreferencesStream>(container);

  BindStream<UserPreferencesStream>(container);
  BindStream<UpdatePreferencesKOStream>(container);

  // Both markers are derived from UserPreferencesStream, so they rely on its binding.
  BindStream<LastDiaryChatMessageTimestampStream>(container);
  BindStream<LastReadChatMessageTimestampStream>(container);

  net::WebSocketControllersInstaller::InstallBindings(container);

  // Every message kind, history, live and merged.
  BindStream<UserClubRecruitReceivedHistoryStream>(container);
  BindStream<UserClubRecruitReceivedNotificationStream>(container);
  BindStream<UserClubRecruitReceivedStream>(container);
  BindStream<BoosterPurchasedStream>(container);
  BindStream<BoosterPurchasedHistoryStream>(container);
  BindStream<BoosterPurchasedNotificationStream>(container);
  BindStream<BoosterCancelledStream>(container);
  BindStream<BoosterCancelledNotificationStream>(container);
  BindStream<BoosterCancelledHistoryStream>(container);
  BindStream<BoosterCancelledByAdminStream>(container);
  BindStream<BoosterCancelledByAdminHistoryStream>(container);
  BindStream<BoosterCancelledByAdminNotificationStream>(container);
  // From here down to MemberDemotedStream each kind has a single binding, while kinds with
  // separate history and notification streams have three. Which form a new kind needs depends on
  // the streams it declares.
  BindStream<ChatMessageStream>(container);
  BindStream<ClubCoaAssetUnlockedStream>(container);
  BindStream<ClubCoaUpdatedStream>(container);
  BindStream<ClubDescriptionUpdatedStream>(container);
  BindStream<ClubPeriodFinishedStream>(container);
  BindStream<JoinRequestStream>(container);
  BindStream<JoinRequestUpdatedStream>(container);
  BindStream<MemberDemotedByAdminStream>(container);
  BindStream<MemberDemotedStream>(container);
  BindStream<MemberJoinedStream>(container);
  BindStream<MemberJoinedNotificationStream>(container);
  BindStream<MemberJoinedHistoryStream>(container);
  BindStream<MemberKickedByAdminStream>(container);
  BindStream<MemberKickedByAdminHistoryStream>(container);
  BindStream<MemberKickedByAdminNotificationStream>(container);
  BindStream<MemberKickedByLicenceUpdateStream>(container);
  BindStream<MemberKickedByLicenceUpdateHistoryStream>(container);
  BindStream<MemberKickedByLicenceUpdateNotificationStream>(container);
  BindStream<MemberKickedStream>(container);
  BindStream<MemberKickedHistoryStream>(container);
  BindStream<MemberKickedNotificationStream>(container);
  BindStream<MemberLeftStream>(container);
  BindStream<MemberLeftHistoryStream>(container);
  BindStream<MemberLeftNotificationStream>(container);
  BindStream<MemberPromotedByAdminStream>(container);
  BindStream<MemberPromotedStream>(container);
  BindStream<OwnershipTransferredByAdminStream>(container);
  BindStream<OwnershipTransferredStream>(container);
  BindStream<StickyNewsDeletedStream>(container);
  BindStream<StickyNewsUpdatedStream>(container);
  // The three licence kinds are listed by form, not by kind: first the plain streams, then the
  // notifications, then the histories.
  BindStream<ClubLicenceCancelledByAdminStream>(container);
  BindStream<ClubLicenceCancelledStream>(container);
  BindStream<ClubLicencePurchasedStream>(container);
  BindStream<ClubLicenceCancelledByAdminNotificationStream>(container);
  BindStream<ClubLicenceCancelledNotificationStream>(container);
  BindStream<ClubLicencePurchasedNotificationStream>(container);
  BindStream<ClubLicenceCancelledByAdminHistoryStream>(container);
  BindStream<ClubLicenceCancelledHistoryStream>(container);
  BindStream<ClubLicencePurchasedHistoryStream>(container);
  BindStream<ClubPrivateStatusUpdatedNotificationStream>(container);
  BindStream<ClubPrivateStatusUpdatedByAdminNotificationStream>(container);
  BindStream<ClubPrivateStatusUpdatedHistoryStream>(container);
  BindStream<ClubPrivateStatusUpdatedByAdminHistoryStream>(container);
  BindStream<ClubPrivateStatusUpdatedStream>(container);
  BindStream<ClubPrivateStatusUpdatedByAdminStream>(container);
  BindStream<ClubDisbandedByAdminStream>(container);
  BindStream<ClubDisbandedByAdminHistoryStream>(container);
  BindStream<ClubDisbandedByAdminNotificationStream>(container);
  BindStream<ClubDisbandedStream>(container);
  BindStream<ClubDisbandedHistoryStream>(container);
  BindStream<ClubDisbandedNotificationStream>(container);
  BindStream<ClubJoinRequestAcceptedStream>(container);
  BindStream<ClubJoinRequestAcceptedHistoryStream>(container);
  BindStream<ClubJoinRequestAcceptedNotificationStream>(container);
  BindStream<UserKickedFromClubStream>(container);
  BindStream<UserKickedFromClubHistoryStream>(container);
  BindStream<UserKickedFromClubNotificationStream>(container);
  BindStream<UserKickedFromClubByAdminStream>(container);
  BindStream<UserKickedFromClubByAdminHistoryStream>(container);
  BindStream<UserKickedFromClubByAdminNotificationStream>(container);
  BindStream<UserKickedFromClubByLicenceUpdateStream>(container);
  BindStream<UserKickedFromClubByLicenceUpdateHistoryStream>(container);
  BindStream<UserKickedFromClubByLicenceUpdateNotificationStream>(container);
}

// Supplies what the client takes from the club side. The address waits for a lobby answer and the
// group id for the player's club overview, while the key and the token are read from the settings
// on first use.
void ChatConnectionInstaller::InstallBindings(Container& container) {
  BindStream<ClubChatServerUrlStream>(container);
  BindStream<UserTokenFromConfigStream>(container);
  BindStream<ApiKeyFromConfigStream>(container);
  BindStream<GroupIdFromClubIdStream>(container);
  BindStream<chat_section::ClientGroupMessageToSendStream>(container);
}

}  // namespace zedivi::clubs::chat
