/*
 * Deals the cards for both games by drawing from the end of the deck and handing each seat its
 * share in deal order. Zedivi deals in two steps around the turned card, and the second relies on
 * the deck as the first left it; Coinche deals everything at once.
 */
#include "localserver/seats/card_dispensers.h"

#include <span>

#include "localserver/model/models.h"

namespace zedivi::localserver {

namespace {

constexpr std::array firstDistributionRules{3, 2};
constexpr int secondDistributionRule = 3;
constexpr std::array distributionRules{3, 2, 3};

/// One packet for each place in the deal order, going round once for each number of the rule.
std::array<CardList, kSeatCount> DrawPackets(ICardDeque& deque, std::span<const int> rule) {
  std::array<CardList, kSeatCount> packets;
  for (const int count : rule) {
    for (CardList& packet : packets) {
      // With the rule 3, 2 each place gets three cards on the first round and two on the second.
      const CardList drawn = deque.RemoveLastCards(count);
      packet.insert(packet.end(), drawn.begin(), drawn.end());
    }
  }
  return packets;
}

}  // namespace

void ZediviCardDispenser::DistributeFirstCardAndTrump(AGame& game, AZediviModel& model) const {
  const auto packets = DrawPackets(model.Deque(), firstDistributionRules);
  // Read after the packets are drawn, since they come off the same end of the deck.
  const Card* turned = model.Deque().GetLastCard();
  auto packet = packets.begin();
  for (IZediviPlayer* player : model.GetPlayersFromOpenPlayer()) player->AddNewCardsAndTrump(game, *packet++, turned);
}

void ZediviCardDispenser::DistributeRestOfCards(AGame& game, AZediviModel& model) const {
  // Taken off before the loop, or the first seat served would draw it.
  const Card* turned = model.Deque().RemoveLastCard();
  for (IZediviPlayer* player : model.GetPlayersFromOpenPlayer()) {
    const bool isTaker = player == model.ContractOwner();
    // The taker draws two and gets the turned card as the third, so every seat ends with 5 + 3 =
    // 8.
    CardList cards = model.Deque().RemoveLastCards(isTaker ? secondDistributionRule - 1 : secondDistributionRule);
    if (isTaker) cards.push_back(turned);
    player->AddRestOfCards(game, cards);
  }
}

void CoincheCardDispenser::DistributeAllCards(AGame& game, ACoincheModel& model) const {
  // 3 + 2 + 3 gives each seat its eight cards in one packet.
  const auto packets = DrawPackets(model.Deque(), distributionRules);
  auto packet = packets.begin();
  for (ICoinchePlayer* player : model.GetPlayersFromOpenPlayer()) player->AddNewCards(game, *packet++);
}

}  // namespace zedivi::localserver
