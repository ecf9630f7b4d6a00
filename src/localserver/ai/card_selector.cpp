/*
 * Chooses a computer seat's card: a forced card is returned at once, and otherwise the facts of
 * the moment are gathered and the decision tree is walked over them. The filter and the predicate
 * borrow the lists made here, so those stay named locals until the walk is over.
 */
#include "localserver/ai/card_selector.h"

#include "localserver/ai/ai_helper.h"
#include "localserver/ai/card_filter.h"
#include "localserver/ai/card_predicate.h"
#include "localserver/model/base_model.h"
#include "localserver/rules/playable_cards.h"

namespace zedivi::localserver {

const Card* AICardSelector::SelectCard(const ABaseModel& model, const ICommonZediviPlayer& player) const {
  const CardList& hand = player.Cards();
  if (hand.size() == 1) return hand[0];
  // Past this point the seat has a real choice, or the rules list came back with other than one
  // card.
  if (const CardList playable = GetPlayableCards(model, player); playable.size() == 1) return playable[0];

  const CardList table = model.GetPlayedCard();
  const CardList gathered = model.Deque().AllCards();
  // Everything not yet gathered, so the hand and the table are still in it.
  const CardList stillOut = Cards::Complement(gathered);
  const CardSuit* trump = model.ContractSuit();
  const CardSuit* led = AIHelper::TrickSuit(table);

  // The tree is given the whole hand: its shape alone keeps it within the rules.
  const CardIAFilter filter(hand, table, stillOut, trump, led, random_);
  const CardIAPredicate predicate(player, gathered, hand, table, model.Teammate(player).PlayedCard(), trump, led,
                                  model.ContractOwnerTeam(), model.Team(player), model.GetTrickHistory(),
                                  model.ZediviAndRezediviPlayer(), random_);
  // The lists hold pointers to cards, so the result stays valid after these locals are gone.
  return CardIAEvaluator(predicate, filter).Evaluate();
}

// The partner's card matters because a seat that cannot follow need not trump while its partner is
// winning.
CardList AICardSelector::GetPlayableCards(const ABaseModel& model, const ICommonZediviPlayer& player) {
  return PlayableCardController::GetPlayableCards(player.Cards(), model.GetPlayedCard(),
                                                  model.Teammate(player).PlayedCard(), model.ContractSuit());
}

}  // namespace zedivi::localserver
