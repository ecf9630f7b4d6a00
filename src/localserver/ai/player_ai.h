/*
 * Declares the two computer players, each of which implements its game's player interface and owns
 * the selectors that decide for it. The seat arrives as an argument with each call and is not
 * stored, which is what lets one object play several seats.
 */
#pragma once

#include "localserver/ai/card_selector.h"
#include "localserver/ai/contract_selector.h"
#include "localserver/ai/trump_selector.h"
#include "localserver/model/player.h"

namespace zedivi::localserver {

/// The computer's Zedivi player. One serves all four seats.
class ZediviPlayerAI final : public AZediviPlayerAI {
 public:
  // Both selectors are given the same random source, and the trump selector draws from it with
  // each decision, after this constructor has returned.
  explicit ZediviPlayerAI(IRandomSource& random) : trumpSelector_(random), cardSelector_(random) {}

  CardList GetPlayableCards(const IZediviPlayer& player) const override;
  const Card* GetPlayedCard(const IZediviPlayer& player) const override;
  bool GetAcceptTrump(const IZediviPlayer& player) const override;
  const CardSuit* GetSelectedTrumpSuit(const IZediviPlayer& player) const override;

 private:
  AITrumpSelector trumpSelector_;
  ZediviAICardSelector cardSelector_;
};

/// The computer's Coinche player. One serves all four seats.
class CoinchePlayerAI final : public ACoinchePlayerAI {
 public:
  explicit CoinchePlayerAI(IRandomSource& random) : cardSelector_(random) {}

  CardList GetPlayableCards(const ICoinchePlayer& player) const override;
  const Card* GetPlayedCard(const ICoinchePlayer& player) const override;
  const Contract* GetAskForContract(const ICoinchePlayer& player) const override;
  const Contract* GetAskForContractOrCoinche(const ICoinchePlayer& player) const override;
  bool GetAskForCoinche(const ICoinchePlayer& player) const override;
  bool GetAskForSurcoinche(const ICoinchePlayer& player) const override;

 private:
  CoincheAICardSelector cardSelector_;
  // Needs no random source, so the constructor leaves it to default construction.
  AIContractSelector contractSelector_;
};

}  // namespace zedivi::localserver
