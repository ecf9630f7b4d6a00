#include "localserver/rules/contract.h"

#include <fmt/format.h>

namespace zedivi::localserver {
namespace {

constexpr Contract kPass{.IsPass = true};
constexpr Contract kCoinche{.IsCoinche = true};
constexpr Contract kSurcoinche{.IsSurcoinche = true};

constexpr std::array<Contract, 40> kBids = [] {
  std::array<Contract, 40> bids;
  auto next = bids.begin();
  for (const CardSuit* suit : CardSuit::Values) {
    for (const int points : {80, 90, 100, 110, 120, 130, 140, 150, 160, 250}) *next++ = {suit, points};
  }
  return bids;
}();

/// A suit's capot comes last among its bids, and so takes whatever matched none before it.
constexpr const Contract* Find(const CardSuit* suit, int points) {
  for (const Contract& bid : kBids) {
    if (bid.Suit == suit && (bid.Points == points || bid.Points == Contract::kCapotPoints)) return &bid;
  }
  return nullptr;
}

}  // namespace

constinit const Contract *const Contract::Pass = &kPass, *const Contract::Coinche = &kCoinche,
                                *const Contract::Surcoinche = &kSurcoinche;
constinit const Contract *const
    Contract::Spade80 = Find(CardSuit::Spade, 80),
    *const Contract::Spade90 = Find(CardSuit::Spade, 90), *const Contract::Spade100 = Find(CardSuit::Spade, 100),
    *const Contract::Spade110 = Find(CardSuit::Spade, 110), *const Contract::Spade120 = Find(CardSuit::Spade, 120),
    *const Contract::Spade130 = Find(CardSuit::Spade, 130), *const Contract::Spade140 = Find(CardSuit::Spade, 140),
    *const Contract::Spade150 = Find(CardSuit::Spade, 150), *const Contract::Spade160 = Find(CardSuit::Spade, 160),
    *const Contract::Spade250 = Find(CardSuit::Spade, 250);
constinit const Contract
    *const Contract::Club80 = Find(CardSuit::Club, 80),
           *const Contract::Club90 = Find(CardSuit::Club, 90), *const Contract::Club100 = Find(CardSuit::Club, 100),
           *const Contract::Club110 = Find(CardSuit::Club, 110), *const Contract::Club120 = Find(CardSuit::Club, 120),
           *const Contract::Club130 = Find(CardSuit::Club, 130), *const Contract::Club140 = Find(CardSuit::Club, 140),
           *const Contract::Club150 = Find(CardSuit::Club, 150), *const Contract::Club160 = Find(CardSuit::Club, 160),
           *const Contract::Club250 = Find(CardSuit::Club, 250);
constinit const Contract *const Contract::Diamond80 = Find(CardSuit::Diamond, 80),
                                *const Contract::Diamond90 = Find(CardSuit::Diamond, 90),
                                *const Contract::Diamond100 = Find(CardSuit::Diamond, 100),
                                *const Contract::Diamond110 = Find(CardSuit::Diamond, 110),
                                *const Contract::Diamond120 = Find(CardSuit::Diamond, 120),
                                *const Contract::Diamond130 = Find(CardSuit::Diamond, 130),
                                *const Contract::Diamond140 = Find(CardSuit::Diamond, 140),
                                *const Contract::Diamond150 = Find(CardSuit::Diamond, 150),
                                *const Contract::Diamond160 = Find(CardSuit::Diamond, 160),
                                *const Contract::Diamond250 = Find(CardSuit::Diamond, 250);
constinit const Contract *const
    Contract::Heart80 = Find(CardSuit::Heart, 80),
    *const Contract::Heart90 = Find(CardSuit::Heart, 90), *const Contract::Heart100 = Find(CardSuit::Heart, 100),
    *const Contract::Heart110 = Find(CardSuit::Heart, 110), *const Contract::Heart120 = Find(CardSuit::Heart, 120),
    *const Contract::Heart130 = Find(CardSuit::Heart, 130), *const Contract::Heart140 = Find(CardSuit::Heart, 140),
    *const Contract::Heart150 = Find(CardSuit::Heart, 150), *const Contract::Heart160 = Find(CardSuit::Heart, 160),
    *const Contract::Heart250 = Find(CardSuit::Heart, 250);

const Contract* Contract::GetContract(const CardSuit* suit, int points) { return Find(suit, points); }

std::string Contract::ToString() const {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format("Contract{{suit={}, points={}, pass={}, coinche={}, surcoinche={}}}", Suit ? Suit->Str : "",
                     Points, text(IsPass), text(IsCoinche), text(IsSurcoinche));
}

}  // namespace zedivi::localserver
