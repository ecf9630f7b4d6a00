#pragma once

#include "localserver/game/game.h"
#include "localserver/model/history.h"

namespace zedivi::localserver {

/// Gives each joining human the lowest free seat, and tells everyone who is in the room.
class PlayerIndexFilter final : public AGameEventFilter {
 public:
  PlayerIndexFilter() : PlayerIndexFilter(kSeatCount) {}
  explicit PlayerIndexFilter(int seats) : playerCount(seats), _availableIndex(seats, true) {}

  void BeforeUserIn(AGame& game, AUser& user) override;
  void AfterUserIn(AGame& game, AUser& user) override;
  void BeforeUserOut(AGame& game, AUser& user) override;
  void AfterUserOut(AGame&, AUser&) override {}
  void Init() override;

  /// The number of seats.
  const int playerCount;

 private:
  struct Entry {
    std::string userId;
    int playerIndex;
  };

  /// In order of arrival.
  std::vector<Entry> _playerIndexMap;
  std::vector<bool> _availableIndex;
};

}  // namespace zedivi::localserver
