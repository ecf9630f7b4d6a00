/*
 * Declares the chat's messages, each bound to its tag and direction by its base class.
 * `ZEDIVI_FIELDS` names the fields in wire order, which is also the order of the values given to
 * `MakeMessage`, so reordering them changes the format.
 */
#pragma once

// The chat of a table. The server sends each line to every user, its sender included.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct ChatProtocol {
  // Above 0x7FFFFFFF, so the signed tag is negative; `CHAT_USER_IN` stays positive.
  static constexpr int32_t USER_MESSAGE = Tag(0xC0E1C7CC);
  static constexpr int32_t USER_MESSAGE_NOTIFICATION = Tag(0x8F1E52D7);
  static constexpr int32_t PREDEFINED_USER_MESSAGE = Tag(0x56E53DE6);
  static constexpr int32_t PREDEFINED_USER_MESSAGE_NOTIFICATION = Tag(0xD6EF71F1);
  static constexpr int32_t CHAT_USER_IN = Tag(0x0036E3B8);
  static constexpr int32_t START_CHAT = Tag(0x8424F4EA);
  static constexpr int32_t USER_BLOCK = Tag(0x15B7B992);
  static constexpr int32_t USER_BLOCK_NOTIFICATION = Tag(0x1EE9CB9D);
  static constexpr int32_t REPORT_ABUSE = Tag(0x8993FB02);
};

// Has no tag of its own and travels inside messages: singly in `ChatUserIn`, as a list in
// `StartChat`.
struct ChatUser {
  std::string UserId;
  bool Friend = false;
  ZEDIVI_RECORD(ChatUser, UserId, Friend);
};

struct UserMessage final : ToServer<ChatProtocol::USER_MESSAGE> {
  std::string Msg;
  ZEDIVI_FIELDS(Msg);
};

// Adds a user id, which `UserMessage` does not carry. Both fields are strings, so swapped values
// compile: `MakeMessage<UserMessageNotification>("hi", "42")` sets `Msg` to "hi" and `Uid` to
// "42".
struct UserMessageNotification final : FromServer<ChatProtocol::USER_MESSAGE_NOTIFICATION> {
  std::string Msg;
  std::string Uid;
  ZEDIVI_FIELDS(Msg, Uid);
};

/// A phrase or an emoji, by its id.
struct PredefinedUserMessage final : ToServer<ChatProtocol::PREDEFINED_USER_MESSAGE> {
  int32_t MsgId = 0;
  ZEDIVI_FIELDS(MsgId);
};

struct PredefinedUserMessageNotification final : FromServer<ChatProtocol::PREDEFINED_USER_MESSAGE_NOTIFICATION> {
  int32_t MsgId = 0;
  std::string Uid;
  ZEDIVI_FIELDS(MsgId, Uid);
};

struct ChatUserIn final : FromServer<ChatProtocol::CHAT_USER_IN> {
  ChatUser User;
  ZEDIVI_FIELDS(User);
};

struct StartChat final : FromServer<ChatProtocol::START_CHAT> {
  std::vector<ChatUser> Users;
  ZEDIVI_FIELDS(Users);
};

struct UserBlock final : ToServer<ChatProtocol::USER_BLOCK> {
  std::string UserId;
  ZEDIVI_FIELDS(UserId);
};

// Two ids of the same type, where `UserBlock` has one; only their order tells them apart on the
// wire.
struct UserBlockNotification final : FromServer<ChatProtocol::USER_BLOCK_NOTIFICATION> {
  std::string UserId;
  std::string BlockedUserId;
  ZEDIVI_FIELDS(UserId, BlockedUserId);
};

struct ReportAbuse final : ToServer<ChatProtocol::REPORT_ABUSE> {
  std::string UserId;
  int32_t Type = 0;
  std::string Message;
  ZEDIVI_FIELDS(UserId, Type, Message);
};

}  // namespace zedivi::protocol
