/*
 * Builds every Coinche bid at compile time and points the named constants of Contract at them.
 * Pass, coinche and surcoinche are separate objects; the 40 suit bids sit in one array, and both
 * the named pointers and GetContract reach them through Find. The same suit and points therefore
 * give the same address by either route, which comparing bids by identity relies on.
 */
#include "localserver/rules/contract.h"

#include <utility>

namespace zedivi::localserver {

// The shared bids run this during constant evaluation, so a write past the end of Str would stop
// the build. The fixed text, three digits and the longest flags take at most 72 of the 80
// characters, which leaves seven for the suit's text and one for the closing zero that ToString
// needs.
constexpr Contract::Contract(const CardSuit* suit, int points, bool pass, bool coinche, bool surcoinche)
    : Suit(suit), Points(points), IsPass(pass), IsCoinche(coinche), IsSurcoinche(surcoinche) {
  auto next = Str.begin();
  const auto append = [&](std::string_view text) {
    for (const char c : text) *next++ = c;
  };
  const auto flag = [](bool value) { return value ? std::string_view("True") : std::string_view("False"); };
  append("Contract{suit=");
  append(suit ? suit->Str : "");
  append(", points=");
  std::array<char, 3> digits{};
  auto digit = digits.end();
  // Fills the buffer from its end: 80 stores '0', then '8', and the text starts at the '8'. The
  // first test forces one pass, so 0 gives one digit and not an empty text. Points must lie within
  // 0 to 999 to fit.
  for (int rest = points; digit == digits.end() || rest != 0; rest /= 10) *--digit = static_cast<char>('0' + rest % 10);
  append(std::string_view(digit, digits.end()));
  append(", pass=");
  append(flag(pass));
  append(", coinche=");
  append(flag(coinche));
  append(", surcoinche=");
  append(flag(surcoinche));
  append("}");
}

namespace {

// These three stay outside kBids, so a search by suit and points cannot return them.
constexpr Contract kPass{nullptr, 0, true, false, false};
constexpr Contract kCoinche{nullptr, 0, false, true, false};
constexpr Contract kSurcoinche{nullptr, 0, false, false, true};

// Find needs the capot last, and the arithmetic on kIndex needs exactly ten values for each suit.
constexpr int kBidPoints[] = {80, 90, 100, 110, 120, 130, 140, 150, 160, Contract::kCapotPoints};
constexpr const CardSuit* kBidSuits[] = {CardSuit::Spade, CardSuit::Club, CardSuit::Diamond, CardSuit::Heart};

/// The 40 bids, suit by suit in this order, each suit's from 80 to its capot.
constexpr std::array<Contract, 40> kBids = []<size_t... kIndex>(std::index_sequence<kIndex...>) {
  // Index 13 gives suit 13 / 10 = 1, club, and points entry 13 % 10 = 3, so 110; index 39 is the
  // heart capot.
  return std::array<Contract, 40>{Contract(kBidSuits[kIndex / 10], kBidPoints[kIndex % 10], false, false, false)...};
}(std::make_index_sequence<40>());

/// A suit's capot comes last among its bids, and so takes whatever matched none before it.
constexpr const Contract* Find(const CardSuit* suit, int points) {
  for (const Contract& bid : kBids) {
    // Spade with 85 passes over 80 to 160 and stops at the spade capot.
    if (bid.Suit == suit && (bid.Points == points || bid.Points == Contract::kCapotPoints)) return &bid;
  }
  return nullptr;
}

}  // namespace

// constinit sets these pointers before any dynamic initialisation runs, so start-up code in other
// files can already read them.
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

}  // namespace zedivi::localserver
