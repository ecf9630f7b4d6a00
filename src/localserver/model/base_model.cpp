/*
 * Carries one game from deal to deal: seats, deck, trump suit, taker and the indexes of opener and
 * leader. Cards pass from the deck to the hands and the table. NewTrick and NewRound put them back
 * before the seats are reset, while Init and ResetModel replace the deck instead.
 */
#include "localserver/model/base_model.h"

namespace zedivi::localserver {

void ABaseModel::Init() {
  _trickHistory.clear();
  for (ZediviTeam& team : _teams) team.ResetGame();
  // Cleared before the seats are destroyed below, so that neither pointer outlives its player.
  _contractOwner = _playerWhoHasZediviAndRezedivi = nullptr;
  PlayerList().Init();
  ResetPlayerIndexes();
  _deque = NewCardDeque();
}

void ABaseModel::NewRound() {
  _trumpSuit = nullptr;
  _nbTrickLeft = totalNbTrick;
  _playerWhoHasZediviAndRezedivi = nullptr;
  _trickHistory.clear();
  for (ICommonZediviPlayer* player : Players()) {
    _deque->AddCards(player->Cards());
    player->Cards().clear();
    // A card on the table has left the hand, so without this line it would be missing from the
    // next deal.
    if (player->PlayedCard()) _deque->AddCard(player->PlayedCard());
    player->ResetRound();
  }
  for (ZediviTeam& team : _teams) team.ResetRound();
  _deque->Cut(1);
}

void ABaseModel::ResetModel() {
  _nbTrickLeft = totalNbTrick;
  _contractOwner = _playerWhoHasZediviAndRezedivi = nullptr;
  _trickHistory.clear();
  for (ZediviTeam& team : _teams) team.ResetGame();
  for (ICommonZediviPlayer* player : Players()) {
    player->Cards().clear();
    player->ResetGame();
  }
  _deque = NewCardDeque();
  ResetRoundNumber();
}

ICommonZediviPlayer& ABaseModel::GetAndUpdateOpenPlayer() {
  ICommonZediviPlayer& opener = Seat(_openPlayerIndex);
  _openPlayerIndex = (_openPlayerIndex + 1) % totalPlayer;
  return opener;
}

void ABaseModel::FindZediviAndRezediviPlayer() {
  for (ICommonZediviPlayer* player : Players()) {
    // Needs the trump suit and the full hands. Without a match the field keeps its value, which
    // NewRound has set to null.
    if (player->HasQueenAndKing(_trumpSuit)) _playerWhoHasZediviAndRezedivi = player;
  }
}

CardList ABaseModel::GetPlayedCard() const {
  CardList cards;
  cards.reserve(totalPlayer);
  for (const ICommonZediviPlayer* player : GetPlayersFromCurrentPlayer()) {
    if (player->PlayedCard()) cards.push_back(player->PlayedCard());
  }
  return cards;
}

void ABaseModel::NewTrick() {
  for (ICommonZediviPlayer* player : Players()) {
    if (player->PlayedCard()) _deque->AddCard(player->PlayedCard());
    player->ResetTrick();
  }
  // Eight calls take the count from 7 to -1, where HasNextTrick turns false.
  --_nbTrickLeft;
}

void ABaseModel::SaveTrick() {
  TrickHistoryItem trick{.FirstPlayer = _currentPlayerIndex};
  // Must run before NewTrick, which gives these cards back to the deck.
  for (int seat = 0; seat < totalPlayer; ++seat) trick.Cards[seat] = Seat(seat).PlayedCard();
  _trickHistory.push_back(trick);
}

ICommonZediviPlayer& ABaseModel::Add(AUser& user, bool npc) {
  ICommonZediviPlayer& player = PlayerList().AddPlayer(user);
  InitPlayer(player, npc);
  return player;
}

std::unique_ptr<ICardDeque> ABaseModel::NewCardDeque() const { return std::make_unique<CardDeque>(random_); }

namespace ModelHelper {

bool HasQueenAndKing(const CardList& cards, const CardSuit* suit) {
  return Cards::Contains(cards, Cards::GetCard(suit, CardRank::Queen)) &&
         Cards::Contains(cards, Cards::GetCard(suit, CardRank::King));
}

bool IsZediviCard(const CardSuit* contractSuit, const Card* card) {
  return card->Suit == contractSuit && (card->Rank == CardRank::King || card->Rank == CardRank::Queen);
}

bool IsFirstZediviCard(const CardSuit* contractSuit, const CardList& playerCards, const Card* card) {
  // Any rank but the king makes this look for the king, so IsZediviCard must hold first. The king
  // played with the queen still in hand gives true; the queen played later gives false.
  const CardRank* other = card->Rank == CardRank::King ? CardRank::Queen : CardRank::King;
  return Cards::Contains(playerCards, Cards::GetCard(contractSuit, other));
}

}  // namespace ModelHelper

}  // namespace zedivi::localserver
