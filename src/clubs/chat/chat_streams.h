#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubs/chat/frames.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/configuration.h"
#include "clubs/records/my_club.h"
#include "engine/di/container.h"
#include "engine/rx/observable.h"
#include "foundation/streams/lobby_contracts.h"
#include "net/websocket/socket_streams.h"

// The club chat client as streams: what it sends, what it reads, and what the club side gives it.

namespace zedivi::clubs::chat {

using DiscardablePtr = std::shared_ptr<const IDiscardableUserMessage>;

// Inputs, which the club side implements.

struct IApiKeyStream : virtual IObservable<std::string> {};
struct IUserTokenStream : virtual IObservable<std::string> {};
/// The player's club id, in digits.
struct IGroupIdStream : virtual IObservable<std::string> {};
/// The chat texts that the player validates.
struct IClientGroupMessageToSendStream : virtual IObservable<std::string> {};
/// The user messages that the club side has consumed.
struct IClientDiscardUserMessageToSendStream : virtual IObservable<DiscardablePtr> {};
struct IClientGetOnlineGroupMembersStream : virtual IObservable<Unit> {};
struct IClientGetPrefencesStream : virtual IObservable<std::vector<std::string>> {};

// Senders: each emits whole frames for the socket.

using IClientMessageStream = net::IBinaryMessageToSendStream;

struct IUpdatePreferencesSetter {
  virtual ~IUpdatePreferencesSetter() = default;
  /// One frame with exactly these preferences, sent at once if a socket is open.
  virtual void UpdatePreferences(const std::vector<Preference>& preferences) = 0;
};

// What the server sends.

struct IServerMessageStream : virtual IObservable<ServerMessage> {};
struct IAuthenticationResponseStream : virtual IObservable<AuthenticationResponse> {};
struct IGroupMessageHistoryStream : virtual IObservable<GroupMessageHistory> {};
struct IGroupMessageNotificationStream : virtual IObservable<GroupMessageNotification> {};
struct IUserMessageHistoryStream : virtual IObservable<UserMessageHistory> {};
struct IUserMessageNotificationStream : virtual IObservable<UserMessageNotification> {};
struct IServerTimestampStream : virtual IObservable<ServerTimestamp> {};
struct IOnlineGroupMembersStream : virtual IObservable<OnlineGroupMembers> {};
struct IGroupMemberBecomeOnlineStream : virtual IObservable<GroupMemberBecomeOnline> {};
struct IGroupMemberBecomeOfflineStream : virtual IObservable<GroupMemberBecomeOffline> {};
struct IUserPreferencesStream : virtual IObservable<UserPreferences> {};
struct IUpdatePreferencesKOStream : virtual IObservable<Unit> {};

struct IGroupMessageHistoryMessageStream : virtual IObservable<Message> {};
struct IGroupMessageNotificationAndHistoryStream : virtual IObservable<Message> {};
struct IUserMessageHistoryMessageStream : virtual IObservable<Message> {};
struct IUserMessageNotificationAndHistoryStream : virtual IObservable<Message> {};

// The read markers, Unix times in milliseconds kept as the player's preferences on the chat server.

inline constexpr char kLastReadChatMessageTimestamp[] = "lastReadChatMessageTimestamp";
inline constexpr char kLastDiaryChatMessageTimestamp[] = "lastDiaryChatMessageTimestamp";

struct ILastReadChatMessageTimestampStream : virtual IObservable<int64_t> {};
struct ILastDiaryChatMessageTimestampStream : virtual IObservable<int64_t> {};

/// The marker's value in a preferences frame: 0 when it is absent, empty or no 64-bit number, the last logged.
int64_t ReadMarker(const UserPreferences& preferences, std::string_view key, std::string_view streamName);

/// The whole chat client: the socket, the senders, the received frames, the markers and every message kind.
struct MainChatInstaller {
  static void InstallBindings(Container& container);
};
/// Where the chat server is, the credentials and the player's group, from the club side.
struct ChatConnectionInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::chat
