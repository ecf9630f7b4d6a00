/*
 * Defines the vocabulary of the chat protocol: the frame types of both directions, a record for
 * each JSON body in use, and the helpers that pack and unpack frames. Each record lists its JSON
 * names once in Fields, a template that the JSON code calls with its own visitor, so one list
 * serves writing and reading alike. A sent record becomes JSON and then bytes behind its type; a
 * received frame stays a ServerMessage until its type has chosen the record to read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json_record.h"

// What crosses the club chat's socket: each binary message is one frame, a big-endian int32 type followed by the UTF-8
// text of one JSON object.

namespace zedivi::clubs::chat {

// These numbers go over the wire as they stand, so they must not be renumbered. Client types are
// positive and server types negative, so the two sets never overlap.
enum class ClientMessageType : int32_t {
  AuthenticationRequest = 1,
  SubscribeGroupRequest = 2,
  SendGroupMessageChat = 3,
  SubscribeUserMessage = 4,
  GetServerTimestamp = 5,
  DiscardUserMessage = 6,
  GetOnlineGroupMembers = 7,
  UpdatePreferences = 8,
  GetPreferences = 9,
};

// The fixed int32 base lets a received number outside this list be held without undefined
// behaviour. Such a frame equals no enumerator, so a comparison by type passes it by.
enum class ServerMessageType : int32_t {
  AuthenticationResponse = -1,
  GroupMessageHistory = -2,
  GroupMessageNotification = -3,
  SubscribeGroupKO = -4,
  SendGroupChatMessageKO = -5,
  UserMessageHistory = -6,
  UserMessageNotification = -7,
  SubscribeUserMessageKO = -8,
  ServerTimestamp = -9,
  OnlineGroupMembers = -10,
  GetOnlineGroupMembersKO = -11,
  GroupMemberBecomeOnline = -12,
  GroupMemberBecomeOffline = -13,
  UserPreferences = -14,
  UpdatePreferencesKO = -15,
};

// Only Success opens the way for the requests that wait on authentication.
enum class AuthenticationStatus : int32_t { None = 0, Success = 1, Failed = 2, Maintenance = 3 };

// The client's records.

struct AuthenticationRequest {
  std::string ApiKey;
  std::string Token;
  // The quoted names are the JSON keys and part of the protocol, while the C++ names can change
  // freely. Calls can be chained because field returns something callable again.
  void Fields(auto& field) { field("apiKey", ApiKey)("token", Token); }
};
using IAuthenticationRequest = AuthenticationRequest;

struct SubscribeGroupRequest {
  std::string GroupId;
  void Fields(auto& field) { field("groupId", GroupId); }
};
using ISubscribeGroupRequest = SubscribeGroupRequest;

struct SendGroupChatMessage {
  std::string GroupId;
  std::string Content;
  void Fields(auto& field) { field("groupId", GroupId)("content", Content); }
};
using ISendGroupChatMessage = SendGroupChatMessage;

// Without fields, but still a record, so that it can take the same path into a frame as the
// others.
struct SubscribeUserMessageRequest {
  void Fields(auto&) {}
};
using ISubscribeUserMessageRequest = SubscribeUserMessageRequest;

struct GetServerTimestamp {
  void Fields(auto&) {}
};
using IGetServerTimestamp = GetServerTimestamp;

struct DiscardUserMessage {
  std::string MessageUuid;
  void Fields(auto& field) { field("messageUuid", MessageUuid); }
};
using IDiscardUserMessage = DiscardUserMessage;

struct GetOnlineGroupMembers {
  std::string GroupId;
  void Fields(auto& field) { field("groupId", GroupId); }
};
using IGetOnlineGroupMembersRequest = GetOnlineGroupMembers;

// Values travel as text even when they stand for numbers, which is why the read markers have to be
// parsed.
struct Preference {
  std::string Key;
  std::string Value;
  void Fields(auto& field) { field("key", Key)("value", Value); }
};

struct UpdatePreferences {
  std::vector<Preference> Items;
  void Fields(auto& field) { field("items", Items); }
};

struct GetPreferences {
  std::vector<std::string> Preferences;
  // The JSON key is "keys", unlike the member's name.
  void Fields(auto& field) { field("keys", Preferences); }
};
using IGetPreferencesRequest = GetPreferences;

// The server's records.

struct AuthenticationResponse {
  // Starts as None, so a record that has not been filled never counts as a success.
  AuthenticationStatus Status = AuthenticationStatus::None;
  std::string UserId;
  void Fields(auto& field) { field("status", Status)("userId", UserId); }
};

/// The envelope of every group message and user message; `Data` is the payload's own JSON, as text.
struct Message {
  // Spelled "ts" in the JSON.
  int64_t TimeStamp = 0;
  std::string UuId;
  // The kind of message as text, apart from the numeric type of the frame that brings it.
  std::string Type;
  std::string Data;
  void Fields(auto& field) { field("ts", TimeStamp)("uuid", UuId)("type", Type)("data", Data); }
};
using IMessage = Message;

// Many envelopes in one frame under a single group id, where GroupMessageNotification brings just
// one.
struct GroupMessageHistory {
  std::string GroupId;
  std::vector<Message> Messages;
  void Fields(auto& field) { field("groupId", GroupId)("messages", Messages); }
  std::string ToString() const;
};
using IGroupMessageHistory = GroupMessageHistory;

struct GroupMessageNotification {
  std::string GroupId;
  Message Message;
  void Fields(auto& field) { field("groupId", GroupId)("message", Message); }
};
using IGroupMessageNotification = GroupMessageNotification;

struct UserMessageHistory {
  std::vector<Message> Messages;
  void Fields(auto& field) { field("messages", Messages); }
};
using IUserMessageHistory = UserMessageHistory;

struct UserMessageNotification {
  Message Message;
  void Fields(auto& field) { field("message", Message); }
};
using IUserMessageNotification = UserMessageNotification;

struct ServerTimestamp {
  int64_t Timestamp = 0;
  void Fields(auto& field) { field("timestamp", Timestamp); }
};
using IServerTimestamp = ServerTimestamp;

struct OnlineGroupMembers {
  std::string GroupId;
  std::vector<std::string> OnlineMembers;
  void Fields(auto& field) { field("groupId", GroupId)("onlineMembers", OnlineMembers); }
};
using IOnlineGroupMembers = OnlineGroupMembers;

struct GroupMemberBecomeOnline {
  std::string GroupId;
  std::string MemberId;
  void Fields(auto& field) { field("groupId", GroupId)("memberId", MemberId); }
};
using IGroupMemberBecomeOnline = GroupMemberBecomeOnline;

struct GroupMemberBecomeOffline {
  std::string GroupId;
  std::string MemberId;
  void Fields(auto& field) { field("groupId", GroupId)("memberId", MemberId); }
};
using IGroupMemberBecomeOffline = GroupMemberBecomeOffline;

struct UserPreferences {
  std::vector<Preference> Items;
  void Fields(auto& field) { field("items", Items); }
};

/// A user message that the client has consumed, and asks the server to forget by its envelope's uuid.
struct IDiscardableUserMessage {
  // Virtual, as implementations are held and destroyed through this interface.
  virtual ~IDiscardableUserMessage() = default;
  virtual const std::string& Uuid() const = 0;
  virtual void SetUuid(std::string uuid) = 0;
};

/// One received frame, its body not yet read.
struct ServerMessage {
  // Zero by default, which is no listed type, so an unfilled frame matches none of them.
  ServerMessageType MessageType{};
  std::string Message;
};
using IServerMessage = ServerMessage;

// Two overloads that work as a pair: the template takes a typed record, the other the bare number
// and finished JSON.
struct ClientMessageHelper {
  static std::vector<uint8_t> CreateByteArrayFromTypeAndMessage(int32_t type, const Json& body);

  template <class Record>
  static std::vector<uint8_t> CreateByteArrayFromTypeAndMessage(ClientMessageType type, const Record& record) {
    // The cast picks the other overload, since an enum class does not turn into an int32 by
    // itself.
    return CreateByteArrayFromTypeAndMessage(static_cast<int32_t>(type), ToJson(record));
  }
};

struct ServerMessageHelper {
  /// A message shorter than its type is no frame: it gives nothing.
  static std::optional<ServerMessage> CreateServerMessageFromByteArray(const std::vector<uint8_t>& bytes);
};

/// The body as one JSON object; nothing, with a warning, when it is not one.
std::optional<Json> ReadBody(const ServerMessage& frame);

}  // namespace zedivi::clubs::chat
