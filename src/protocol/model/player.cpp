/*
 * Moves cards in and out of a hand and finds players by seat. A card is stamped with its owner on
 * entering the hand and keeps that stamp when PlayCard hands it on, which is how a trick can later
 * name its winner. The collection owns the players and resets their hands without unseating them.
 */
#include "protocol/model/player.h"

#include <fmt/format.h>

#include <algorithm>

namespace zedivi::protocol {

void Player::AddCard(Card card) {
  card.Owner = this;
  CardList.push_back(std::move(card));
}

std::vector<int32_t> Player::GetCardIdList() const {
  std::vector<int32_t> ids;
  for (const Card& card : CardList) ids.push_back(card.id);
  return ids;
}

std::optional<Card> Player::PlayCard(int32_t cardId) {
  const auto found = std::ranges::find(CardList, cardId, &Card::id);
  if (found == CardList.end()) return std::nullopt;
  // The copy must come before the erase, which destroys the card or overwrites it with its
  // neighbour.
  Card card = *found;
  CardList.erase(found);
  return card;
}

void Player::CheckForZedivi(const IIsTrumpResolver& trump) {
  const auto holdsTrump = [&](const CardRank* rank) {
    return std::ranges::any_of(CardList, [&](const Card& card) { return card.Rank() == rank && card.IsTrump(trump); });
  };
  if (holdsTrump(CardRank::ValueKing) && holdsTrump(CardRank::ValueQueen)) HasZedivi = true;
}

// Name, seat and computer flag survive, since they belong to the seat and not to the round.
void Player::Reset() {
  CardList.clear();
  HasZedivi = false;
}

std::string Player::ToString() const { return fmt::format("[Player SeatId:{} Name:{}]", SeatId, Name); }

Player& PlayerCollection::AddPlayer(std::unique_ptr<Player> player) {
  // The reference stays valid when the list grows, because the vector moves only the owning
  // pointers.
  return *playerList_.emplace_back(std::move(player));
}

Player* PlayerCollection::GetPlayerBySeatId(int32_t seatId) const {
  const auto found = std::ranges::find(playerList_, seatId, &Player::SeatId);
  return found == playerList_.end() ? nullptr : found->get();
}

Player* PlayerCollection::GetNextPlayer(const Player& player) const {
  constexpr int32_t kSeats = 4;
  // Seats count from 0, so the one after seat 3 is (3 + 1) % 4 = 0. The result is null if that
  // seat is empty.
  return GetPlayerBySeatId((player.SeatId + 1) % kSeats);
}

void PlayerCollection::Reset() {
  for (const auto& player : playerList_) player->Reset();
}

}  // namespace zedivi::protocol
