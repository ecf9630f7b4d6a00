#pragma once

#include <cstdint>
#include <optional>

#include "protocol/messages/room_config.h"

namespace zedivi::inline foundation {

/// What the run remembers from one scene to the next. The project context holds the one instance.
struct PersistentData {
  // Configuration keys.
  static constexpr char UidKey[] = "uid";
  static constexpr char UserToken[] = "UserToken";
  static constexpr char NbChipsKey[] = "NbChips";

  /// The lobby's sign-in sequence has ended.
  bool LoginOver = false;
  /// The room that the next game is created or joined in.
  std::optional<protocol::GameRoomConfig5> CurrentLobbyRoomConfig;

  // Left by the table for the lobby, which clears them.
  bool GoToShopFromGame = false;
  bool LastGameWasVictory = false;

  // The channel ids that the servers handed out.
  int64_t LobbyChannel = 0;
  int64_t RelationshipChannel = 0;
  int64_t GameLobbyChannel = 0;
  int64_t GameRoomChannel = 0;

  // What the lobby shows after a game.
  bool MustShowGrandSlamSummary = false;
  int32_t MustShowGrandSlamSummaryVariantId = 0;
  bool ForceCarousel = false;
  /// -1 for no room.
  int32_t ForceRoomConfigIdToSearch = -1;

  /// For each pass through the loading scene. The channels, the room and the carousel keep their values.
  void Reset() { LoginOver = GoToShopFromGame = LastGameWasVictory = false; }
};

}  // namespace zedivi::inline foundation
