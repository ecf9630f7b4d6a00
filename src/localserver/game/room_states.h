#pragma once

#include "foundation/config/config_asset.h"
#include "localserver/game/game.h"
#include "localserver/model/models.h"

namespace zedivi::localserver {

class ANpcPool;

/// The model that a state holds, under the name of its game.
template <class GameModel>
struct ModelField;

template <>
struct ModelField<AZediviModel> {
  explicit ModelField(AZediviModel& model) : ZediviModel(model) {}
  AZediviModel& Held() const { return ZediviModel; }

  AZediviModel& ZediviModel;
};

template <>
struct ModelField<ACoincheModel> {
  explicit ModelField(ACoincheModel& model) : CoincheModel(model) {}
  ACoincheModel& Held() const { return CoincheModel; }

  ACoincheModel& CoincheModel;
};

/// The Zedivi or the Coinche form of a state whose base leaves its model to it.
template <class Base, class GameModel>
class StateWithModel final : public Base, public ModelField<GameModel> {
 public:
  template <class... Values>
  explicit StateWithModel(GameModel& model, Values&&... values)
      : Base(std::forward<Values>(values)...), ModelField<GameModel>(model) {}

  GameModel& Model() const override { return this->Held(); }
};

/// Seats the humans who join, until one of them asks to start.
class AWaitingPlayerState : public AGameState {
 public:
  void Enter(AGame& game) override;
  void HandleUserIn(AGame& game, AUser& user) override;
  void HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser& user) override;

  virtual ABaseModel& Model() const = 0;
  virtual protocol::FromServerPtr CreateJoinGameAnswer() const = 0;

  AGameState* FillingRoomState = nullptr;
};

class ZediviWaitingPlayerState final : public AWaitingPlayerState {
 public:
  ZediviWaitingPlayerState(AZediviModel& model, AbstractConfigAsset& config) : config(&config), ZediviModel(model) {}

  AZediviModel& Model() const override { return ZediviModel; }
  protocol::FromServerPtr CreateJoinGameAnswer() const override;

  /// Where the points to reach are read, at each join.
  AbstractConfigAsset* config;
  AZediviModel& ZediviModel;
};

class CoincheWaitingPlayerState final : public AWaitingPlayerState {
 public:
  CoincheWaitingPlayerState(ACoincheModel& model, AbstractConfigAsset& config) : config(&config), CoincheModel(model) {}

  ACoincheModel& Model() const override { return CoincheModel; }
  protocol::FromServerPtr CreateJoinGameAnswer() const override;

  /// Where the points to reach are read, at each join.
  AbstractConfigAsset* config;
  ACoincheModel& CoincheModel;
};

/// Gives every free seat to a computer character.
class AFillingRoomState : public AGameState {
 public:
  explicit AFillingRoomState(ANpcPool& npcPool) : NpcPool(npcPool) {}

  void Enter(AGame& game) override;

  virtual ABaseModel& Model() const = 0;

  AGameState* StartingState = nullptr;
  ANpcPool& NpcPool;
};

using ZediviFillingRoomState = StateWithModel<AFillingRoomState, AZediviModel>;
using CoincheFillingRoomState = StateWithModel<AFillingRoomState, ACoincheModel>;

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
class AResetGameState : public AGameState {
 public:
  void Enter(AGame& game) override;

  virtual ABaseModel& Model() const = 0;

  AGameState* WaitingPlayerState = nullptr;
};

using ZediviResetGameState = StateWithModel<AResetGameState, AZediviModel>;
using CoincheResetGameState = StateWithModel<AResetGameState, ACoincheModel>;

/// How each deal begins: the cards are gathered and cut, and the next seat becomes the opener.
void OpenRound(AGame& game, ABaseModel& model);

}  // namespace zedivi::localserver
