/*
 * Defines the four bidding questions put to a seat, and a selector that works out a contract for
 * two of them and gives a fixed no to the other two.
 */
#pragma once

#include "localserver/rules/contract.h"

namespace zedivi::localserver {

class ICoinchePlayer;

class AAIContractSelector {
 public:
  virtual ~AAIContractSelector() = default;

  virtual const Contract* AskForContract(const ICoinchePlayer& player) const = 0;
  virtual const Contract* AskForContractOrCoinche(const ICoinchePlayer& player) const = 0;
  virtual bool AskForCoinche(const ICoinchePlayer& player) const = 0;
  virtual bool AskForSurcoinche(const ICoinchePlayer& player) const = 0;
};

/// Bids what the bidding tree finds, if that beats the standing contract. It never coinches.
class AIContractSelector final : public AAIContractSelector {
 public:
  const Contract* AskForContract(const ICoinchePlayer& player) const override;
  // Forwarding keeps both questions on one path, so a change to AskForContract changes this answer
  // too.
  const Contract* AskForContractOrCoinche(const ICoinchePlayer& player) const override {
    return AskForContract(player);
  }
  bool AskForCoinche(const ICoinchePlayer&) const override { return false; }
  bool AskForSurcoinche(const ICoinchePlayer&) const override { return false; }
};

}  // namespace zedivi::localserver
