#pragma once

#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "net/handler_scripts.h"
#include "protocol/messages/relationship.h"
#include "social/friend_online/friend_online.h"
#include "users/friends_records.h"

// Requests and notices about friends, which travel over the lobby's connection.

namespace zedivi::game {

class FriendsAndStatusRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

/// The friends' list that the table shows.
struct IFriendsAndStatusView {
  virtual ~IFriendsAndStatusView() = default;
  virtual void HandleFriendsAndStatusAnswer(const protocol::FriendsAndStatusAnswer& answer) = 0;
};

/// Hands the server's list of friends and their presence to the table's list.
class FriendsAndStatusHandlerScript final : public net::MessageHandlerScript<protocol::FriendsAndStatusAnswer> {
 public:
  void HandleTypedMessage(const protocol::FriendsAndStatusAnswer& message) override;

  Ref<IFriendsAndStatusView> playWithFriends;
};

class FriendListUpdatedNotificationRequestActionScript final : public net::AbstractRequestSenderScript {
 public:
  void SendRequest() override;
};

/// Tells the server each time that a call has changed the player's friends, whichever screen made it.
class FriendListChangesScript final : public Component {
 public:
  Ref<FriendListUpdatedNotificationRequestActionScript> notice;

 private:
  void MyInitialize() override;

  Inject<IObservable<users::FriendListChanged>> changes_;
};

/// The notice's sender on the lobby's messenger, and what calls it.
void AddFriendListUpdates(Node& node);

/// Silent while the server has the announcements off.
class FriendBecomeOnlineNotificationMessageActionHandlerScript final
    : public net::MessageHandlerScript<protocol::FriendBecomeOnlineNotification>,
      public Implements<social::IFriendBecomeOnlineNotificationSream>,
      public Subject<std::string> {
 public:
  void HandleTypedMessage(const protocol::FriendBecomeOnlineNotification& message) override {
    if (isActiveProvider_->IsActive()) OnNext(message.FriendId);
  }

 private:
  Inject<social::IIsActiveProvider> isActiveProvider_;
};

/// Invites to the room that the player has joined.
class InvitationSender : public net::AbstractRequestSenderScript {
 public:
  /// Throws: an invitation needs its guests.
  void SendRequest() override;

  /// Holds the room that the player has joined.
  AbstractConfigAsset* config = &MainConfig();

 protected:
  std::string RoomId() const;
  int32_t RoomConfigId() const;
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
