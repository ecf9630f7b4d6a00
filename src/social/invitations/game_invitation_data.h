#pragma once

#include <string>

#include "engine/assets/sprite.h"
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
};

}  // namespace zedivi::social
