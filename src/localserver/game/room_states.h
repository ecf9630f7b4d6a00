#pragma once

#include "localserver/game/game.h"

namespace zedivi::localserver {

class ABaseModel;
class ANpcPool;

/// Seats the humans who join, until one of them asks to start.
class AWaitingPlayerState : public AGameState {
 public:
  AWaitingPlayerState(ABaseModel& model, Function<int()> minPointsToWinGame)
      : minPointsToWinGame_(std::move(minPointsToWinGame)), model_(model) {}

  void Enter(AGame& game) override;
  void HandleUserIn(AGame& game, AUser& user) override;
  void HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser& user) override;

  AGameState* FillingRoomState = nullptr;

 protected:
  Function<int()> minPointsToWinGame_;

 private:
  virtual protocol::FromServerPtr CreateJoinGameAnswer() const = 0;

  ABaseModel& model_;
};

class ZediviWaitingPlayerState final : public AWaitingPlayerState {
  using AWaitingPlayerState::AWaitingPlayerState;
  protocol::FromServerPtr CreateJoinGameAnswer() const override;
};

class CoincheWaitingPlayerState final : public AWaitingPlayerState {
  using AWaitingPlayerState::AWaitingPlayerState;
  protocol::FromServerPtr CreateJoinGameAnswer() const override;
};

/// Gives every free seat to a computer character.
class AFillingRoomState final : public AGameState {
 public:
  AFillingRoomState(ABaseModel& model, ANpcPool& npcPool) : model_(model), npcPool_(npcPool) {}

  void Enter(AGame& game) override;

  AGameState* StartingState = nullptr;

 private:
  ABaseModel& model_;
  ANpcPool& npcPool_;
};

using ZediviFillingRoomState = AFillingRoomState;
using CoincheFillingRoomState = AFillingRoomState;

class StartingState final : public AGameState {
 public:
  void Enter(AGame& game) override;
  void HandleUserIn(AGame&, AUser&) override {}
  void HandleUserOut(AGame&, AUser&) override {}

  AGameState* DistributionRoundState = nullptr;
};

/// Holds the game until a client says that it is ready, or until a time-out.
class SynchronizeState final : public AGameState {
 public:
  explicit SynchronizeState(ATaskScheduler& taskScheduler) : taskScheduler_(taskScheduler) {}

  void Enter(AGame& game) override;
  void HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser& user) override;

  AGameState* NextState = nullptr;
  Seconds Timeout = kDefaultSynchronizeTimeout;

 private:
  ATaskScheduler& taskScheduler_;
  /// Counts the entries, so that a time-out ends only the stay that set it.
  uint64_t stay_ = 0;
};

/// Clears the table after a game. The humans stay seated.
class AResetGameState final : public AGameState {
 public:
  explicit AResetGameState(ABaseModel& model) : model_(model) {}

  void Enter(AGame& game) override;

  AGameState* WaitingPlayerState = nullptr;

 private:
  ABaseModel& model_;
};

using ZediviResetGameState = AResetGameState;
using CoincheResetGameState = AResetGameState;

/// How each deal begins: the cards are gathered and cut, and the next seat becomes the opener.
void OpenRound(AGame& game, ABaseModel& model);

}  // namespace zedivi::localserver
