/*
 * Answers each question put to a computer seat by passing it to a selector: one for the cards, and
 * one for the trump in Zedivi or the bid in Coinche. No result is checked or changed on the way,
 * so a change in how a seat plays belongs in the selectors.
 */
#include "localserver/ai/player_ai.h"

#include "localserver/model/models.h"

namespace zedivi::localserver {

CardList ZediviPlayerAI::GetPlayableCards(const IZediviPlayer& player) const {
  // The selector takes the model and the seat as two arguments; both come from the same player, so
  // that they match.
  return cardSelector_.GetPlayableCards(player.Model(), player);
}

const Card* ZediviPlayerAI::GetPlayedCard(const IZediviPlayer& player) const {
  return cardSelector_.SelectCard(player.Model(), player);
}

bool ZediviPlayerAI::GetAcceptTrump(const IZediviPlayer& player) const { return trumpSelector_.IsTakeTrump(player); }

const CardSuit* ZediviPlayerAI::GetSelectedTrumpSuit(const IZediviPlayer& player) const {
  return trumpSelector_.SelectTrump(player);
}

CardList CoinchePlayerAI::GetPlayableCards(const ICoinchePlayer& player) const {
  return cardSelector_.GetPlayableCards(player.Model(), player);
}

const Card* CoinchePlayerAI::GetPlayedCard(const ICoinchePlayer& player) const {
  return cardSelector_.SelectCard(player.Model(), player);
}

const Contract* CoinchePlayerAI::GetAskForContract(const ICoinchePlayer& player) const {
  return contractSelector_.AskForContract(player);
}

const Contract* CoinchePlayerAI::GetAskForContractOrCoinche(const ICoinchePlayer& player) const {
  return contractSelector_.AskForContractOrCoinche(player);
}

bool CoinchePlayerAI::GetAskForCoinche(const ICoinchePlayer& player) const {
  // With AIContractSelector behind it, this is a no for any hand.
  return contractSelector_.AskForCoinche(player);
}

bool CoinchePlayerAI::GetAskForSurcoinche(const ICoinchePlayer& player) const {
  return contractSelector_.AskForSurcoinche(player);
}

}  // namespace zedivi::localserver
