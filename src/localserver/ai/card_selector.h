#pragma once

#include "localserver/cards/card.h"
#include "localserver/cards/random.h"

namespace zedivi::localserver {

class ABaseModel;
class ICommonZediviPlayer;

/// Chooses the card that a seat plays. Both games are played alike.
class AICardSelector {
 public:
  explicit AICardSelector(IRandomSource& random) : random_(random) {}

  const Card* SelectCard(const ABaseModel& model, const ICommonZediviPlayer& player) const;
  static CardList GetPlayableCards(const ABaseModel& model, const ICommonZediviPlayer& player);

 private:
  IRandomSource& random_;
};

using ZediviAICardSelector = AICardSelector;
using CoincheAICardSelector = AICardSelector;

}  // namespace zedivi::localserver
