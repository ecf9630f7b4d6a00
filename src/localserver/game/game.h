#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "localserver/game/services.h"

namespace zedivi::localserver {

class AGameState;
class AUser;
class IPlayer;

/// A running game: it hands each event to its current state. Everything that follows from the event, up to the next
/// state that has to wait, happens inside the call.
class AGame : public Lifetime {
 public:
  /// Starts afresh, without leaving the state that was current.
  virtual void Init(AGameState& initialState) = 0;
  virtual void SetState(AGameState& newState) = 0;
  virtual const AGameState* CurrentState() const = 0;
  virtual void HandleUserIn(AUser& user) = 0;
  virtual void HandleUserOut(AUser& user) = 0;
  virtual void HandleRequest(const protocol::IToServerMessage& message, AUser& user) = 0;
  virtual void SendMessageToAll(protocol::FromServerPtr message) = 0;
  /// Dropped for a computer seat, which reads the model.
  virtual void SendMessageTo(const IPlayer& player, protocol::FromServerPtr message) = 0;
};

/// Unless it says otherwise, a state ignores every request, and throws for a user who joins or leaves.
class AGameState : public Lifetime {
 public:
  virtual void Enter(AGame& game) = 0;
  virtual void Exit(AGame&) {}
  virtual void HandleUserIn(AGame& game, AUser& user);
  virtual void HandleUserOut(AGame& game, AUser& user);
  virtual void HandleRequest(AGame&, const protocol::IToServerMessage&, AUser&) {}
};

/// Hooks around users joining and leaving.
class AGameEventFilter {
 public:
  virtual ~AGameEventFilter() = default;

  virtual void BeforeUserIn(AGame& game, AUser& user) = 0;
  virtual void AfterUserIn(AGame& game, AUser& user) = 0;
  virtual void BeforeUserOut(AGame& game, AUser& user) = 0;
  virtual void AfterUserOut(AGame& game, AUser& user) = 0;
  virtual void Init() = 0;
};

class GameImpl final : public AGame {
 public:
  GameImpl(AMessageSender& messageSender, std::vector<AGameEventFilter*> filters)
      : messageSender_(messageSender), filters_(std::move(filters)) {}

  void Init(AGameState& initialState) override;
  void SetState(AGameState& newState) override;
  const AGameState* CurrentState() const override { return currentState_; }
  void HandleUserIn(AUser& user) override;
  void HandleUserOut(AUser& user) override;
  void HandleRequest(const protocol::IToServerMessage& message, AUser& user) override;
  void SendMessageToAll(protocol::FromServerPtr message) override;
  void SendMessageTo(const IPlayer& player, protocol::FromServerPtr message) override;
  /// What hears the users join and leave.
  const std::vector<AGameEventFilter*>& Filters() const { return filters_; }

 private:
  AGameState& State() const;

  AMessageSender& messageSender_;
  std::vector<AGameEventFilter*> filters_;
  AGameState* currentState_ = nullptr;
};

}  // namespace zedivi::localserver
