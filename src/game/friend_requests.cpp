/*
 * Builds the player's friend requests and room invitations, and passes the server's list of
 * friends on to the view. The channel is read from `data` at the moment of sending: the lobby's
 * for the notice of a changed list, the relationship one for the rest. Invitations take the room's
 * id and config id from the config at that same moment, so the room has to be stored there before
 * they are sent.
 */
#include "game/friend_requests.h"

#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/result/exception.h"
#include "net/messengers.h"

namespace zedivi::game {

using namespace protocol;

void FriendsAndStatusRequestActionScript::SendRequest() {
  LogDebug("FriendsAndStatusRequestActionScript channel:{0}", data->RelationshipChannel);
  messenger->SendRequest(MakeMessageOn<FriendsAndStatusRequest>(data->RelationshipChannel));
}

void FriendsAndStatusHandlerScript::HandleTypedMessage(const FriendsAndStatusAnswer& message) {
  LogDebug("FriendsAndStatusHandlerScript");
  playWithFriends->HandleFriendsAndStatusAnswer(message);
}

void FriendListUpdatedNotificationRequestActionScript::SendRequest() {
  LogDebug("FriendListUpdatedNotificationRequestActionScript");
  messenger->SendRequest(MakeMessageOn<FriendListUpdatedNotification>(data->LobbyChannel));
}

void FriendListChangesScript::MyInitialize() {
  // `notice` is read when a change arrives, not when the subscription is made, so
  // AddFriendListUpdates can set it after adding the component.
  changes_->Subscribe(*this, [this](const users::FriendListChanged&) { notice->SendRequest(); });
}

void AddFriendListUpdates(Node& node) {
  node.Add<FriendListChangesScript>().notice =
      net::AddFor<FriendListUpdatedNotificationRequestActionScript>(node, net::LobbyMessenger());
}

// The derived senders bring this overload back with a using-declaration, so a call without
// arguments compiles on them and throws at run time.
void InvitationSender::SendRequest() { throw NotImplementedException(); }

std::string InvitationSender::RoomId() const { return config->GetStringRaw(kGameRoomIdKey); }

int32_t InvitationSender::RoomConfigId() const { return config->GetInt(kGameRoomConfigIdKey); }

void InviteFriendsToRoomRequestActionScript::SendRequest(const std::vector<std::string>& ids,
                                                         const std::string& gameRequestId) {
  messenger->SendRequest(
      MakeMessageOn<InviteFriendsToRoom>(data->RelationshipChannel, ids, gameRequestId, RoomId(), RoomConfigId()));
}

void InviteUsersToRoomRequestActionScript::SendRequest(const std::vector<std::string>& ids) {
  messenger->SendRequest(MakeMessageOn<InviteUsersToRoom>(data->RelationshipChannel, ids, RoomId(), RoomConfigId()));
}

}  // namespace zedivi::game
