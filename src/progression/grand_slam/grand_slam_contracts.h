#pragma once

#include <vector>

#include "engine/core/event.h"
#include "foundation/result/exception.h"
#include "foundation/result/result.h"
#include "protocol/messages/room_config.h"

namespace zedivi::ui {
struct PopupConfig;
}

// What the Grand Slam asks of the lobby's rooms, beyond `ILobbyRooms`, and hears of them. The lobby answers it.

namespace zedivi::progression {

struct IGrandSlamRooms {
  virtual ~IGrandSlamRooms() = default;
  /// The rooms that the lobby was last given.
  virtual const std::vector<protocol::GameRoomConfig5>& CurrentRoomConfigs() const = 0;
  /// The Grand Slam's room of a variant, among those.
  virtual Result<protocol::GameRoomConfig5, ArgumentOutOfRangeException> GetRoomConfigGrandSlam(
      int variantId) const = 0;
  /// `room` becomes the lobby's selected room.
  virtual void SelectRoom(const protocol::GameRoomConfig5& room) = 0;
  /// The selected room is validated: the lobby leads to the table.
  virtual void CallConfirmRoom() = 0;
  /// Asks the server for the rooms again.
  virtual void RefreshRooms() = 0;
  /// The rooms' notices of a locked room and of too few chips, which the Grand Slam fills and shows as they do.
  virtual ui::PopupConfig& RoomUnavailablePopup() = 0;
  virtual ui::PopupConfig& NotEnoughChipsPopup() = 0;
  /// Raised with its variant each time that a Grand Slam's room is chosen: in the rooms, or on return from one of its
  /// games.
  virtual Event<int>& GrandSlamRoomClicked() = 0;
};

}  // namespace zedivi::progression
