#pragma once

#include <memory>

#include "localserver/model/history.h"
#include "localserver/model/player.h"

namespace zedivi::localserver {

/// The four seats in some order; an empty seat is null.
template <class T = ICommonZediviPlayer>
using Seats = std::array<T*, kSeatCount>;

/// Owns the seats of one table.
class APlayerList {
 public:
  virtual ~APlayerList() = default;

  Seats<> Players() const { return GetPlayersFromIndex(0); }
  ICommonZediviPlayer* operator[](int index) const { return _players.at(index).get(); }
  /// Empties every seat.
  void Init() { _players = {}; }
  /// Seats the user at its own index or, if that names no seat, at the first free one. Throws when there is none.
  ICommonZediviPlayer& AddPlayer(AUser& user);
  int Count() const;
  Seats<> GetPlayersFromIndex(int index) const;
  void RemoveAI();

 private:
  virtual std::unique_ptr<ICommonZediviPlayer> CreatePlayer(int playerIndex) const = 0;

  std::array<std::unique_ptr<ICommonZediviPlayer>, kSeatCount> _players;
};

template <class T>
class APlayerFactory {
 public:
  virtual ~APlayerFactory() = default;

  virtual std::unique_ptr<T> CreatePlayer(int playerIndex) const = 0;
};

/// A list whose seats are all `T`.
template <class T>
class PlayerList final : public APlayerList {
 public:
  explicit PlayerList(const APlayerFactory<T>& factory) : factory_(factory) {}

 private:
  std::unique_ptr<ICommonZediviPlayer> CreatePlayer(int playerIndex) const override {
    return factory_.CreatePlayer(playerIndex);
  }

  const APlayerFactory<T>& factory_;
};

using ZediviPlayerList = PlayerList<IZediviPlayer>;
using CoinchePlayerList = PlayerList<ICoinchePlayer>;

}  // namespace zedivi::localserver
