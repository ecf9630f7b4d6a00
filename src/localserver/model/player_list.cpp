/*
 * Keeps the four seats as slots that stay in place: filling or emptying one never shifts the
 * others.
 */
#include "localserver/model/player_list.h"

#include <algorithm>
#include <stdexcept>

namespace zedivi::localserver {

ICommonZediviPlayer& APlayerList::AddPlayer(AUser& user) {
  if (user.PlayerIndex() < 0 || user.PlayerIndex() >= kSeatCount) {
    const auto free = std::find(_players.begin(), _players.end(), nullptr);
    if (free == _players.end()) throw std::logic_error("Every seat is taken.");
    user.SetPlayerIndex(static_cast<int>(free - _players.begin()));
  }
  auto& player = _players[user.PlayerIndex()];
  if (player) {
    // The player object stays, so pointers to it remain valid while its user and AI flag change.
    player->SetIsAI(user.IsAI());
  } else {
    player = CreatePlayer(user.PlayerIndex());
  }
  player->SetUser(user);
  return *player;
}

int APlayerList::Count() const {
  return kSeatCount - static_cast<int>(std::count(_players.begin(), _players.end(), nullptr));
}

Seats<> APlayerList::GetPlayersFromIndex(int index) const {
  Seats<> seats;
  // From index 2 the order is 2, 3, 0, 1. An empty seat stays in as null.
  for (int i = 0; i < kSeatCount; ++i) seats[i] = (*this)[(index + i) % kSeatCount];
  return seats;
}

void APlayerList::RemoveAI() {
  for (auto& player : _players) {
    if (player && player->IsAI()) player.reset();
  }
}

}  // namespace zedivi::localserver
