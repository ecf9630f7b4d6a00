/*
 * Declares the messages about friends and room invitations as plain structs, each tied by its base
 * class to one tag and one direction. Each of the two invitations is answered by an OK or a KO
 * type of its own, and `FriendsAndStatusRequest` by a list of friends. The types that carry data
 * name their members in `ZEDIVI_FIELDS`; for the others, the type itself is the whole message.
 */
#pragma once

// Friends' presence, and invitations to a room.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct RelationshipProtocol {
  static constexpr int32_t INVITE_FRIENDS_TO_ROOM = Tag(0x474F4052);
  static constexpr int32_t INVITE_FRIENDS_TO_ROOM_O_K = Tag(0xB0807DAE);
  static constexpr int32_t INVITE_FRIENDS_TO_ROOM_K_O = Tag(0xB0807D36);
  static constexpr int32_t INVITE_USERS_TO_ROOM = Tag(0xFAA71045);
  static constexpr int32_t INVITE_USERS_TO_ROOM_O_K = Tag(0xED241CE1);
  static constexpr int32_t INVITE_USERS_TO_ROOM_K_O = Tag(0xED241C69);
  static constexpr int32_t ROOM_INVITATION_NOTIFICATION = Tag(0xCAC086EF);
  static constexpr int32_t FRIENDS_AND_STATUS_REQUEST = Tag(0x0882464B);
  static constexpr int32_t FRIENDS_AND_STATUS_ANSWER = Tag(0xD33F8482);
  static constexpr int32_t FRIEND_BECOME_ONLINE_NOTIFICATION = Tag(0x6C583ED3);
  static constexpr int32_t FRIEND_LIST_UPDATED_NOTIFICATION = Tag(0x75BDBC3A);
};

enum class EFriendStatus { Offline = 0, Online = 1, Playing = 2 };

/// `Status` is an `EFriendStatus`, taken as sent.
struct FriendsAndStatus {
  std::string FriendId;
  // A plain integer, so a number outside 0 to 2 is kept; check it before treating it as one of the
  // three states.
  int32_t Status = 0;
  ZEDIVI_RECORD(FriendsAndStatus, FriendId, Status);
};

/// `GameRequestId` is "-1" when no social request goes with the invitation.
struct InviteFriendsToRoom final : ToServer<RelationshipProtocol::INVITE_FRIENDS_TO_ROOM> {
  std::vector<std::string> UserIds;
  std::string GameRequestId;
  std::string RoomId;
  int32_t GameRoomConfigId = 0;
  ZEDIVI_FIELDS(UserIds, GameRequestId, RoomId, GameRoomConfigId);
};

struct InviteFriendsToRoomOK final : FromServer<RelationshipProtocol::INVITE_FRIENDS_TO_ROOM_O_K> {};

struct InviteFriendsToRoomKO final : Refusal<RelationshipProtocol::INVITE_FRIENDS_TO_ROOM_K_O> {
  // `ErrorCode` is inherited from `Refusal`; the struct has no members of its own.
  ZEDIVI_FIELDS(ErrorCode);
};

// Has no `GameRequestId`, unlike `InviteFriendsToRoom`.
struct InviteUsersToRoom final : ToServer<RelationshipProtocol::INVITE_USERS_TO_ROOM> {
  std::vector<std::string> UserIds;
  std::string RoomId;
  int32_t GameRoomConfigId = 0;
  ZEDIVI_FIELDS(UserIds, RoomId, GameRoomConfigId);
};

struct InviteUsersToRoomOK final : FromServer<RelationshipProtocol::INVITE_USERS_TO_ROOM_O_K> {};

struct InviteUsersToRoomKO final : Refusal<RelationshipProtocol::INVITE_USERS_TO_ROOM_K_O> {
  ZEDIVI_FIELDS(ErrorCode);
};

struct RoomInvitationNotification final : FromServer<RelationshipProtocol::ROOM_INVITATION_NOTIFICATION> {
  std::string UserId;
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  // `GameRoomConfigId` comes before `RoomId` here, the reverse of both invitation requests, so
  // don't copy the list from one to the other.
  ZEDIVI_FIELDS(UserId, GameRoomConfigId, RoomId);
};

struct FriendsAndStatusRequest final : ToServer<RelationshipProtocol::FRIENDS_AND_STATUS_REQUEST> {};

struct FriendsAndStatusAnswer final : FromServer<RelationshipProtocol::FRIENDS_AND_STATUS_ANSWER> {
  std::vector<FriendsAndStatus> Friends;
  ZEDIVI_FIELDS(Friends);
};

// This group has no counterpart for a friend who goes offline.
struct FriendBecomeOnlineNotification final : FromServer<RelationshipProtocol::FRIEND_BECOME_ONLINE_NOTIFICATION> {
  std::string FriendId;
  ZEDIVI_FIELDS(FriendId);
};

/// Travels on the lobby's channel, unlike the rest.
struct FriendListUpdatedNotification final : ToServer<RelationshipProtocol::FRIEND_LIST_UPDATED_NOTIFICATION> {};

}  // namespace zedivi::protocol
