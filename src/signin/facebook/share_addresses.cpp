/*
 * Builds the addresses of shared pages from the configured base address and a query of game
 * values. Where a hand is shared, it goes in twice: as a risk level from its summed points and as
 * a sorted, readable list of cards. The placeholders are numbered, so a change to a query must
 * keep the numbers and the argument order in step.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "protocol/model/card_placement_comparer.h"
#include "protocol/model/game_type.h"
#include "signin/facebook/facebook_wrapper.h"

namespace zedivi::signin {
namespace {

using protocol::Card;

// Turns a code such as "fr_FR" into "fr-FR".
std::string Language() { return ReplaceAll(LocalizationManager::Instance().GetDeviceLanguage(), "_", "-"); }

// Without a user id the result is empty, and the address keeps a bare `u=`.
std::string FacebookUserId() { return FacebookStatus::CreateFacebookStatus().UserId.value_or(""); }

}  // namespace

// Each limit belongs to the band below it: up to 30 gives 4, 31 to 55 gives 3, 56 to 75 gives 2,
// and 76 or more gives 1. A higher id thus means a weaker hand.
int ERiskHand::GetZediviRiskHand(int handPoint) {
  if (handPoint > POINT_STRONG_HAND_MIN) return ID_STRONG_HAND;
  if (handPoint > POINT_FEEBLE_HAND_MAX) return ID_MIDDLE_HAND;
  return handPoint > POINT_RISKY_HAND_MAX ? ID_FEEBLE_HAND : ID_RISKY_HAND;
}

// Colours come out once each, in the order in which the hand first shows them. They are compared
// by address, and ids without a colour are passed over.
std::vector<const protocol::CardColor*> FacebookWrapperAPI::GetColors(const Hand& cards) {
  std::vector<const protocol::CardColor*> colors;
  for (const int id : cards) {
    const auto* color = Card{id}.Color();
    if (color && std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return colors;
}

FacebookWrapperAPI::Hand FacebookWrapperAPI::SortCards(const Hand& cardToSort, const Trump& isTrumpResolver) {
  protocol::CardPlacementComparer order({}, isTrumpResolver);
  // The comparer needs the hand's colours before `RefreshColors`, and the weights are read only
  // after it.
  order.ColorList = GetColors(cardToSort);
  order.RefreshColors();
  // The weight is written to the colour object itself, so it outlasts this call and the local
  // comparer.
  for (const auto& [color, weight] : order.ColorValues) color->SortValue = weight;
  // Sorting a copy leaves the caller's hand in its own order.
  Hand sorted = cardToSort;
  std::ranges::sort(sorted, [&](int a, int b) { return order(Card{a}, Card{b}); });
  return sorted;
}

std::string FacebookWrapperAPI::GetShareHandStringWithId(const Hand& hand, const Trump& isTrumpResolver) {
  std::vector<std::string> names;
  for (const int id : SortCards(hand, isTrumpResolver)) {
    const Card card{id};
    // An id without a rank or colour is left out, so the list can be shorter than the hand.
    if (!card.Rank() || !card.Color()) continue;
    // The rank is localized and so can vary with the language, while the suit letter comes
    // straight from the colour's token. A rank shown as "j" with a token starting with "s" gives
    // "JS", or "JST" when it is a trump.
    names.push_back(ToUpper(Localize(card.Rank()->Token)) + ToUpper(card.Color()->Token.substr(0, 1)) +
                    (card.IsTrump(isTrumpResolver) ? "T" : ""));
  }
  return Join(names, ",");
}

// Adds up the cards' values under the current trump and maps the sum to a band. Cards worth 20, 14
// and 11 make 45, which is level 3; an empty hand makes 0, which is level 4. Both branches give
// the same level as long as `GetCoincheRiskHand` forwards to the other method.
int FacebookWrapperAPI::GetHandRiskLevelWithId(int variant, const Hand& hand, const Trump& isTrumpResolver) {
  int points = 0;
  for (const int id : hand) points += Card{id}.GetScoreValue(isTrumpResolver);
  return variant == protocol::GameType::VariantIdZediviClassic ? ERiskHand::GetZediviRiskHand(points)
                                                               : ERiskHand::GetCoincheRiskHand(points);
}

// `u` is the current session's user, not an argument.
std::string FacebookWrapperAPI::Kapow(int variant, const Hand& hand, const Trump& trump) const {
  return fmt::format("{0}/og/kapow?l={1}&gm={2}&u={3}&rl={4}&h={5}", config->GetString(OGObjectURL), Language(),
                     variant, FacebookUserId(), GetHandRiskLevelWithId(variant, hand, trump),
                     GetShareHandStringWithId(hand, trump));
}

// Here `u` comes before `gm`, the reverse of `Kapow`, and the arguments follow that order.
std::string FacebookWrapperAPI::CardCombinationWithScore(int variant, int score, const Hand& hand,
                                                         const Trump& trump) const {
  return fmt::format("{0}/og/card-combination?l={1}&u={2}&gm={3}&s={4}&rl={5}&h={6}", config->GetString(OGObjectURL),
                     Language(), FacebookUserId(), variant, score, GetHandRiskLevelWithId(variant, hand, trump),
                     GetShareHandStringWithId(hand, trump));
}

// The four players are the caller's, and the current user isn't added. This query spells its names
// out, unlike the short ones of the other hand addresses.
std::string FacebookWrapperAPI::Team(int variant, int score, const std::string& player1, const std::string& player2,
                                     const std::string& player3, const std::string& player4, const Hand& hand,
                                     const Trump& trump) const {
  return fmt::format(
      "{0}/og/team-hand-uid?locale={1}&gameMode={2}&score={3}&player1={4}&player2={5}&player3={6}&player4={7}"
      "&riskLevel={8}&hand={9}",
      config->GetString(OGObjectURL), Language(), variant, score, player1, player2, player3, player4,
      GetHandRiskLevelWithId(variant, hand, trump), GetShareHandStringWithId(hand, trump));
}

std::string FacebookWrapperAPI::GreatRound(int variant, int score, const Hand& hand, const Trump& trump) const {
  return fmt::format("{0}/og/great-round?l={1}&gm={2}&u={3}&s={4}&rl={5}&h={6}", config->GetString(OGObjectURL),
                     Language(), variant, FacebookUserId(), score, GetHandRiskLevelWithId(variant, hand, trump),
                     GetShareHandStringWithId(hand, trump));
}

std::string FacebookWrapperAPI::FreeGift(int nbChips, const std::string& userId, int64_t eventId, int giftType) const {
  return fmt::format("{0}/og/free-gift?chips={1}&userId={2}&locale={3}&eventId={4}&giftType={5}",
                     config->GetString(OGObjectURL), nbChips, userId, Language(), eventId, giftType);
}

// A `bool` argument lands here and an `int` one in the overload above, which is also how this call
// avoids calling itself. `FREEGIFT_SHARE_REWARD` can be reached only through the `int` overload.
std::string FacebookWrapperAPI::FreeGift(int nbChips, const std::string& userId, int64_t eventId,
                                         bool isLeagueGift) const {
  return FreeGift(nbChips, userId, eventId, isLeagueGift ? FREEGIFT_LEAGUE : FREEGIFT_EVENT);
}

// `userId` is whoever the caller names, which need not be the session's user.
std::string FacebookWrapperAPI::EventReward(int nbChips, const std::string& userId, int64_t eventId, int userRank,
                                            int groupSize) const {
  return fmt::format("{0}/og/event-reward?chips={1}&userId={2}&locale={3}&eventId={4}&userRank={5}&groupSize={6}",
                     config->GetString(OGObjectURL), nbChips, userId, Language(), eventId, userRank, groupSize);
}

std::string FacebookWrapperAPI::LeaguePromotion(const std::string& userId, int userRank, int leagueId) const {
  return fmt::format("{0}/og/league-promotion?userId={1}&locale={2}&userRank={3}&leagueId={4}",
                     config->GetString(OGObjectURL), userId, Language(), userRank, leagueId);
}

std::string FacebookWrapperAPI::LeaguePeriodBestPlayer(const std::string& userId, int userRank, int leagueId) const {
  return fmt::format("{0}/og/league-period-best-player?userId={1}&locale={2}&userRank={3}&leagueId={4}",
                     config->GetString(OGObjectURL), userId, Language(), userRank, leagueId);
}

}  // namespace zedivi::signin
