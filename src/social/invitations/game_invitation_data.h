#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/streams/streams.h"
#include "users/user_information.h"

namespace zedivi::social {

/// A friend's offer of a seat in a private room.
struct GameInvitationData {
  /// The missions' kind that is an invitation.
  static constexpr int32_t MISSION_ID = 1;

  int32_t RoomConfigType = 0;
  /// Stored only: nothing makes an invitation expire.
  double RemainingSeconds = 0;
  /// The mission's, which names the invitation to the server.
  std::string Id;
  std::string RoomID;
  /// Always empty.
  Sprite PlayerSprite;
  int32_t GameVariant = 0;
  /// The inviting player's entry in the players' information, which fills in as it comes.
  users::UserInformationPtr PlayerInformation;

  /// The inviting player's name, once the players' information has it.
  std::string PlayerName() const { return PlayerInformation ? PlayerInformation->Name : std::string(); }
};

}  // namespace zedivi::social
