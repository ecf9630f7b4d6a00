#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/model/card.h"

namespace zedivi::protocol {

/// A seat and its hand.
class Player : public Lifetime {
 public:
  void AddCard(Card card);
  std::vector<int32_t> GetCardIdList() const;

  /// Takes that card out of the hand, if it is there.
  std::optional<Card> PlayCard(int32_t cardId);

  /// Sets `HasZedivi` when the hand holds the king and queen of trump. Only `Reset` clears it.
  void CheckForZedivi(const IIsTrumpResolver& trump);

  void Reset();
  std::string ToString() const;

  std::string Name;
  int32_t SeatId = 0;
  /// A computer player.
  bool IsIa = false;
  std::vector<Card> CardList;
  bool HasZedivi = false;
};

/// The four seats.
class PlayerCollection {
 public:
  using List = std::vector<std::unique_ptr<Player>>;

  Player& AddPlayer(std::unique_ptr<Player> player);
  const List& GetPlayerList() const { return playerList_; }
  const List& PlayerList() const { return playerList_; }

  /// Null when nobody sits there.
  Player* GetPlayerBySeatId(int32_t seatId) const;
  Player* GetNextPlayer(const Player& player) const;

  Player* LocalPlayer() const { return localPlayer_.Get(); }
  void SetLocalPlayer(Player* player) { localPlayer_ = player; }

  void Reset();

 private:
  List playerList_;
  Ref<Player> localPlayer_;
};

}  // namespace zedivi::protocol
