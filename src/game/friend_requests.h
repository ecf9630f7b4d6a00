#pragma once

#include "net/handler_scripts.h"

// Requests about friends, which travel over the lobby's connection.

namespace zedivi::game {

class FriendsAndStatusRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

class FriendListUpdatedNotificationRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

/// Invites to the room that the player has joined.
class InvitationSender : public net::AbstractRequestSenderScript {
 public:
  /// Throws: an invitation needs its guests.
  void SendRequest() override;
};

class InviteFriendsToRoomRequestActionScript final : public InvitationSender {
 public:
  using InvitationSender::SendRequest;
  void SendRequest(const std::vector<std::string>& ids, const std::string& gameRequestId);
};

class InviteUsersToRoomRequestActionScript final : public InvitationSender {
 public:
  using InvitationSender::SendRequest;
  void SendRequest(const std::vector<std::string>& ids);
};

}  // namespace zedivi::game
