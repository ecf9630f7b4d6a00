#pragma once

#include "engine/scene/component.h"
#include "protocol/messages/joined_room.h"

namespace zedivi::game {

/// The settings of the room that the table has joined. Times are in seconds.
struct IInGameRoomConfigScript {
  virtual ~IInGameRoomConfigScript() = default;

  int BuyIn = 0;
  const protocol::GameType* GameType = nullptr;
  int MinPointsToWinGame = 0;
  int PlayerTimeout = 0;
  int PlayerTimeoutAskForContract = 0;
  int ScoreDisplayTimeOut = 0;
  /// Faces and names are masked until the game starts.
  bool HiddenFaces = false;
  bool ChatEnabled = false;
  bool InviteAllowed = false;
  int MinPlayerCount = 0;
  int MaxPlayerCount = 0;
  std::vector<protocol::RewardConfig> WinRewards;
  std::vector<protocol::RewardConfig> LoseRewards;
  bool IsGrandSlam = false;
  int DeclarationSettlementTimeout = 0;
};

class InGameRoomConfigScript final : public Component, public Implements<IInGameRoomConfigScript> {
 public:
  /// 0 before the join answer.
  int VariantId() const { return GameType ? GameType->VariantId : 0; }
};

}  // namespace zedivi::game
