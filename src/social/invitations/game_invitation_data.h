#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/streams/streams.h"
#include "users/user_information.h"

namespace zedivi::social {

/// A friend's offer of a seat in a private room.
struct GameInvitationData {
  std::string id;
  double remainingSeconds = 0;
  int gameVariant = 0;
  users::UserInformationPtr playerInformation;
  Sprite playerSprite;
  std::string roomID;
  int roomConfigType = 0;

  /// The inviting player's name, once the players' information has it.
  std::string PlayerName() const { return playerInformation ? playerInformation->Name : std::string(); }
};

/// The invitations that wait, as each fetch of the lobby's missions finds them.
struct IGameInvitationsReceivedStream : virtual IObservable<std::vector<GameInvitationData>> {};

}  // namespace zedivi::social
