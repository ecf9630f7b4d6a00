#pragma once

#include "localserver/game/game.h"
#include "localserver/model/player_list.h"

namespace zedivi::localserver {

/// A state that waits for one seat at a time, and hears nobody else.
template <class T>
class ASeatAskingState : public AGameState {
 public:
  void Exit(AGame&) override { asked_ = nullptr; }

  void HandleRequest(AGame& game, const protocol::IToServerMessage& message, AUser& user) final {
    if (asked_ && &asked_->User() == &user) HandleAnswer(game, message, *asked_);
  }

 protected:
  /// From now on only this seat is heard.
  void AskSeat(AGame& game, T& player) { Ask(game, *(asked_ = &player)); }

 private:
  virtual void Ask(AGame& game, T& player) = 0;
  /// Any request from the seat being asked; one that is no answer leaves the question open.
  virtual void HandleAnswer(AGame& game, const protocol::IToServerMessage& message, T& player) = 0;

  T* asked_ = nullptr;
};

/// One that asks a row of seats in turn. The row is built on entry and emptied on exit.
template <class T>
class AAskingState : public ASeatAskingState<T> {
 public:
  void Exit(AGame& game) override {
    ASeatAskingState<T>::Exit(game);
    _players.clear();
    _currentPlayer = 0;
  }

 protected:
  /// Asks the first of these seats; the others wait their turn.
  void AskInTurn(AGame& game, std::vector<T*> players) {
    _players = std::move(players);
    _currentPlayer = 0;
    this->AskSeat(game, *_players[0]);
  }

  void AskInTurn(AGame& game, const Seats<T>& seats) { AskInTurn(game, std::vector(seats.begin(), seats.end())); }

  /// Asks the next seat or, once all have answered, moves to `afterLast`.
  void AskNextOr(AGame& game, AGameState& afterLast) {
    if (++_currentPlayer == _players.size()) return game.SetState(afterLast);
    this->AskSeat(game, *_players[_currentPlayer]);
  }

 private:
  std::vector<T*> _players;
  size_t _currentPlayer = 0;
};

}  // namespace zedivi::localserver
