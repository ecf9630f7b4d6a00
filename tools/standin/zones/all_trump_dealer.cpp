/*
 * Runs one table of this variant, from the first deal to the end of the game. Players' requests
 * enter through Hear and the computer's moves through AnswerFor, and both end in the same HearBid
 * and Play. Each step changes deal_, posts the messages that tell of it and asks the next
 * question, so control returns to the caller until somebody answers. The queue of speakers tells
 * the two phases apart: while it holds a seat the auction is on, and once it is empty cards are
 * played. Seats of equal parity are partners, so seat % 2 indexes every array kept by team.
 */
#include <algorithm>
#include <deque>

#include "protocol/messages/alltrump.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "protocol/model/card.h"
#include "standin/zones/declarations.h"

// The local server does not play this variant. Its rules here are Coinche's, with card points under which an all-trump
// or a no-trump deal is worth 162 like any other.

namespace zedivi::standin {
namespace {

using namespace protocol;

constexpr int kAllTrump = 80, kNoTrump = 96;
constexpr int kLowestBid = 80, kCapotBid = 250;
// Either table of card points below adds up to 38 a suit, so four suits give 152 and the last
// trick's bonus brings the deal to 162. A change to one entry has to be balanced within its table.
constexpr int kDealPoints = 162, kCapotPoints = 252, kLastTrickBonus = 10, kPairBonus = 20;
/// The card points in hand with which the computer opens.
constexpr int kOpeningHand = 55;
// By rank, from the seven.
constexpr int kAllTrumpPoints[] = {0, 0, 9, 5, 14, 1, 3, 6}, kNoTrumpPoints[] = {0, 0, 0, 10, 2, 3, 4, 19};

int SuitOf(uint8_t card) { return card & CardColor::kMask; }
bool IsTrump(uint8_t card, int colour) { return colour == kAllTrump || SuitOf(card) == colour; }

// The ranks count from 1, hence the shift into the tables. An ace is thus worth 6 at all-trump and
// 19 at no-trump. The card has to be a real one, as the rank is used without a test.
int PointsOf(uint8_t card, int colour) {
  const CardRank& rank = *CardRank::GetRankByCardId(card);
  if (colour == kAllTrump) return kAllTrumpPoints[rank.Value - 1];
  if (colour == kNoTrump) return kNoTrumpPoints[rank.Value - 1];
  return IsTrump(card, colour) ? rank.TrumpPoints : rank.Points;
}

// Filters its own copy, so a hand passed in stays whole, and keeps the order of the cards.
Bytes Where(Bytes cards, const Function<bool(uint8_t)>& wanted) {
  std::erase_if(cards, [&](uint8_t card) { return !wanted(card); });
  return cards;
}

class AllTrumpDealer final : public Dealer {
 public:
  AllTrumpDealer(const TableScenario& scenario, DealerSettings settings)
      : scenario_(scenario), settings_(std::move(settings)), random_(settings_.seed) {}

  void Start() override { NewDeal(); }

  // A request that does not fit the phase, or a card that the rules forbid, changes nothing, and
  // the question stays open. Declaring or declining does not end the turn either: the player still
  // has to play a card.
  void Hear(int seat, const IToServerMessage& request) override {
    if (!deal_.speakers.empty()) return HearBid(seat, request);
    if (request.As<Declare>()) Announce(seat);
    if (request.As<SkipDeclare>()) deal_.offer.clear();
    if (const auto* play = request.As<PlayCard>(); play && std::ranges::count(Playable(seat), play->Card)) {
      Play(seat, play->Card);
    }
  }

  // Takes the same path as a player's request, except that the computer declares whatever it is
  // offered and plays its card at once.
  void AnswerFor(int seat) override {
    if (!deal_.speakers.empty()) return HearBid(seat, *ChooseBid(seat));
    Announce(seat);
    Play(seat, ChooseCard(seat));
  }

 private:
  // Everything that lasts one deal. NewDeal replaces it whole, so a field added here starts afresh
  // by its default value.
  struct Deal {
    // The hands as dealt stay untouched, while the others shrink with each card played.
    // AnnouncePair needs both.
    Hands dealt, hands;
    /// Those who have yet to speak in the auction, the first of whom is being asked.
    std::deque<int> speakers;
    // No taker (-1) means that nobody has bid yet. The multiplier is 1, 2 once coinched and 3 once
    // surcoinched.
    int taker = -1, colour = 0, bid = 0, multiplier = 1;

    int leader = 0;
    Bytes trick;
    std::array<int, 2> tricks{}, points{}, pairs{}, declared{};
    std::vector<DeclarationItem> offer;
    std::vector<DeclarationSettlementItem> announced;
  };

  template <class Message, class... Values>
  void Tell(Values&&... values) {
    settings_.post({MakeMessage<Message>(std::forward<Values>(values)...)});
  }

  void NewDeal() {
    const Hands hands = DealHands(scenario_.declarations, scenario_.seat & (kSeats - 1), random_);
    // The count goes up at every deal, a passed-out one included, so the lead moves on by one seat
    // each time.
    deal_ = {.dealt = hands, .hands = hands, .leader = dealCount_++ % kSeats};
    Tell<UpdateOpenPlayerNotification>(deal_.leader);
    for (int seat = 0; seat < kSeats; ++seat) settings_.post({MakeMessage<DistributeCards>(hands[seat]), seat});
    AskInTurn(deal_.leader, {0, 1, 2, 3});
  }

  // The auction.

  void AskInTurn(int from, std::initializer_list<int> steps) {
    // The steps count from the given seat: {1, 2, 3} from seat 2 asks 3, 0 and 1. Whoever was
    // still waiting is dropped, and an empty list closes the auction at once.
    deal_.speakers.clear();
    for (const int step : steps) deal_.speakers.push_back((from + step) % kSeats);
    AskSpeaker();
  }

  // Only the team opposing the taker may: seats 1 and 3 against a taker at 0 or 2.
  bool MayCoinche(int seat) const { return deal_.taker >= 0 && (seat + deal_.taker) % 2 == 1; }

  void AskSpeaker() {
    // Everyone has passed since the last bid. Without any bid the cards are dealt again.
    if (deal_.speakers.empty()) return deal_.taker < 0 ? NewDeal() : CloseAuction();
    const int seat = deal_.speakers.front();
    if (deal_.multiplier > 1) return Tell<AskForSurcoincheRequest>(seat);
    // Nothing can be bid above a capot, so doubling it is the only choice left.
    if (deal_.bid == kCapotBid) return Tell<AskForCoincheRequest>(seat);
    MayCoinche(seat) ? Tell<AskForContractOrCoincheRequest>(seat) : Tell<AskForContractRequest>(seat);
  }

  // Any whole number above the last bid will do, not just tens: after 100, 101 is allowed. A
  // coinche ends the bidding for good.
  bool IsAllowed(const alltrump::SelectContract& bid) const {
    return deal_.multiplier == 1 && CardColor::GetColorByColorValue(bid.ContractSuit) &&
           bid.Points >= std::max(kLowestBid, deal_.bid + 1) && bid.Points <= kCapotBid;
  }

  // State is set before AskInTurn in each branch, because AskSpeaker picks its question by the bid
  // and the multiplier.
  void HearBid(int seat, const IToServerMessage& request) {
    if (request.As<Pass>()) {
      Tell<PassedNotification>(seat);
      deal_.speakers.pop_front();
      AskSpeaker();
    } else if (const auto* bid = request.As<alltrump::SelectContract>(); bid && IsAllowed(*bid)) {
      std::tie(deal_.taker, deal_.colour, deal_.bid) = std::tuple(seat, bid->ContractSuit, bid->Points);
      Tell<alltrump::PlayerSelectedContractNotification>(seat, bid->ContractSuit, bid->Points);
      // A new bid gives the other three another chance to speak, even those who had passed. After
      // a capot only the opponents are asked.
      deal_.bid == kCapotBid ? AskInTurn(seat, {1, 3}) : AskInTurn(seat, {1, 2, 3});
    } else if (request.As<Coinche>() && MayCoinche(seat)) {
      deal_.multiplier = 2;
      Tell<CoincheNotification>(seat);
      // One and three seats on from a defender sit the taker's partner and the taker, who alone
      // may surcoinche.
      AskInTurn(seat, {1, 3});
    } else if (request.As<Surcoinche>() && deal_.multiplier == 2) {
      deal_.multiplier = 3;
      Tell<SurcoincheNotification>(seat);
      AskInTurn(seat, {});
    }
  }

  void CloseAuction() {
    Tell<alltrump::SelectedContractNotification>(deal_.taker, deal_.colour, deal_.bid, deal_.multiplier == 2,
                                                 deal_.multiplier == 3);
    AskForCard();
  }

  /// The computer opens on a good hand, and otherwise passes.
  ToServerPtr ChooseBid(int seat) const {
    const auto worth = [&](const CardColor* colour) {
      int points = 0;
      for (const uint8_t card : deal_.hands[seat]) points += PointsOf(card, colour->Value);
      return points;
    };
    const CardColor* best = std::ranges::max(CardColor::ColorsArray, {}, worth);
    // The computer never raises or doubles: after any bid it passes, even its partner's.
    if (deal_.taker >= 0 || worth(best) < kOpeningHand) return MakeMessage<Pass>();
    return MakeMessage<alltrump::SelectContract>(best->Value, kLowestBid);
  }

  // The play.

  int TricksPlayed() const { return deal_.tricks[0] + deal_.tricks[1]; }
  int SeatAt(size_t place) const { return (deal_.leader + static_cast<int>(place)) % kSeats; }

  /// In the current trick; 0 for a card that cannot win it.
  int Strength(uint8_t card) const {
    const CardRank& rank = *CardRank::GetRankByCardId(card);
    // The added MaxRank lifts a trump above the led suit. At all-trump and no-trump no suit equals
    // the contract's colour, so only the led suit can win there.
    if (SuitOf(card) == deal_.colour) return CardRank::MaxRank + rank.TrumpSortValue;
    if (!deal_.trick.empty() && SuitOf(card) != SuitOf(deal_.trick[0])) return 0;
    return deal_.colour == kAllTrump ? rank.TrumpSortValue : rank.SortValue;
  }

  /// The place in the trick of the card that is winning it.
  size_t Master() const {
    // The first of equals is taken, so discards of strength 0 never displace the led card.
    return std::ranges::max_element(deal_.trick, {}, [this](uint8_t card) { return Strength(card); }) -
           deal_.trick.begin();
  }

  // Needs a card on the table, as it compares with the master; callers deal with an empty trick
  // first.
  Bytes Winning(const Bytes& cards) const {
    return Where(cards, [this](uint8_t card) { return Strength(card) > Strength(deal_.trick[Master()]); });
  }

  // The partner of the seat about to play sits two places back. With three cards down that is
  // place 1; with fewer than two the answer is no.
  bool IsPartnerMaster() const { return Master() + 2 == deal_.trick.size(); }

  Bytes Playable(int seat) const {
    const Bytes& hand = deal_.hands[seat];
    if (deal_.trick.empty()) return hand;
    Bytes cards = Where(hand, [this](uint8_t card) { return SuitOf(card) == SuitOf(deal_.trick[0]); });
    // A player who cannot follow has to trump, unless the partner holds the trick. Without a trump
    // suit the filter finds nothing, and any card goes.
    if (cards.empty() && !IsPartnerMaster()) {
      cards = Where(hand, [this](uint8_t card) { return SuitOf(card) == deal_.colour; });
    }
    if (cards.empty()) return hand;
    // The cards left are of one suit, so the first speaks for all. Trumps have to go over the
    // master if they can, even when it is the partner's.
    return IsTrump(cards[0], deal_.colour) && !Winning(cards).empty() ? Winning(cards) : cards;
  }

  /// The computer leads its strongest card, and takes a trick from the other team as cheaply as it can.
  uint8_t ChooseCard(int seat) const {
    const Bytes cards = Playable(seat);
    if (deal_.trick.empty()) return std::ranges::max(cards, {}, [this](uint8_t card) { return Strength(card); });
    return std::ranges::min(IsPartnerMaster() || Winning(cards).empty() ? cards : Winning(cards), {},
                            [this](uint8_t card) { return PointsOf(card, deal_.colour); });
  }

  /// The plain question comes first even with an offer, as it alone shows whose turn it is.
  void AskForCard() {
    const int seat = SeatAt(deal_.trick.size());
    Tell<AskForPlayCardRequest>(seat, Playable(seat));
    // Declarations are offered on the first trick only, when the asked hand is still complete.
    // Later calls search an empty hand.
    deal_.offer = FindDeclarations(TricksPlayed() == 0 ? deal_.hands[seat] : Bytes());
    if (deal_.offer.empty()) return;
    settings_.post(
        {MakeMessage<AskForPlayCardOrDeclareRequest>(seat, Playable(seat), deal_.offer[0].Declaration, deal_.offer),
         seat});
  }

  void Announce(int seat) {
    // The offer is emptied as it is read, so a repeated request announces nothing twice.
    for (const DeclarationItem& item : std::exchange(deal_.offer, {})) {
      deal_.announced.push_back({seat, item.Declaration, item.Rank, item.Suit, item.Points, item.Cards});
      Tell<DeclarationNotification>(seat, item.Declaration);
    }
  }

  void AnnouncePair(int seat, uint8_t card) {
    const auto ofPair = [card](uint8_t other) {
      return other == SuitOf(card) + CardRank::ValueKing->Value || other == SuitOf(card) + CardRank::ValueQueen->Value;
    };
    // The dealt hand is consulted, as the first card of the pair has already left the current one
    // when the second is played.
    if (!IsTrump(card, deal_.colour) || !ofPair(card) || Where(deal_.dealt[seat], ofPair).size() < 2) return;
    // Both still in hand means that this is the first of the two. The bonus is booked with the
    // second, so once a pair.
    if (Where(deal_.hands[seat], ofPair).size() == 2) return Tell<ZediviNotification>(seat);
    deal_.pairs[seat % 2] += kPairBonus;
    Tell<RezediviNotification>(seat);
  }

  void Play(int seat, uint8_t card) {
    // Has to come before the card leaves the hand, which AnnouncePair counts.
    AnnouncePair(seat, card);
    std::erase(deal_.hands[seat], card);
    deal_.trick.push_back(card);
    Tell<PlayedCardNotification>(seat, card);
    if (deal_.trick.size() < kSeats) return AskForCard();

    const bool last = deal_.hands[seat].empty();
    int points = last ? kLastTrickBonus : 0;
    // The winner is found while the trick and the old leader are still in place: leader 3 and
    // master at place 2 give seat 1.
    deal_.leader = SeatAt(Master());
    for (const uint8_t played : std::exchange(deal_.trick, {})) points += PointsOf(played, deal_.colour);
    deal_.points[deal_.leader % 2] += points;
    ++deal_.tricks[deal_.leader % 2];
    Tell<TrickOverNotification>(points, deal_.leader);
    // Declarations are settled once, when everybody has had a turn to announce.
    if (TricksPlayed() == 1) {
      const Settlement settlement = Settle(deal_.announced);
      deal_.declared = settlement.points;
      settings_.post({settlement.message});
    }
    last ? CloseDeal() : AskForCard();
  }

  // The score.

  void CloseDeal() {
    const int takers = deal_.taker % 2, defenders = 1 - takers;
    const bool capot = deal_.tricks[0] == 0 || deal_.tricks[1] == 0;
    // Only card points count here, not pairs or declarations. They never exceed 162, so a bid of
    // 250 is made only by taking every trick.
    const bool made = deal_.tricks[defenders] == 0 || deal_.points[takers] >= deal_.bid;
    std::array<int, 2> scores{};
    scores[made ? takers : defenders] = capot ? kCapotPoints : made ? deal_.points[takers] : kDealPoints;
    scores[made ? takers : defenders] += deal_.multiplier * deal_.bid;
    // With a bid of 100 made by 112 to 50, the scores are 212 and 50. Had it failed when coinched,
    // the defenders would get 162 + 200 = 362 and the takers nothing.
    if (made && deal_.multiplier == 1) scores[defenders] = deal_.points[defenders];
    for (const int team : {0, 1}) {
      scores[team] += deal_.pairs[team] + deal_.declared[team];
      // Totals are rounded to the nearest ten, a 5 going up: 212 adds 210, and 215 adds 220. The
      // message below carries the unrounded scores.
      totals_[team] += (scores[team] + 5) / 10 * 10;
    }
    Tell<RoundOverWithDeclarationNotification>(made, capot, scores[0], scores[1], deal_.points[0], deal_.points[1],
                                               deal_.declared[0], deal_.declared[1]);
    // A tie at or above the target is played on, deal by deal, until one team leads.
    if (std::ranges::max(totals_) >= settings_.pointsToWin && totals_[0] != totals_[1]) return CloseGame();
    Tell<NewRoundNotification>();
    Tell<StartGame>();
    NewDeal();
  }

  void CloseGame() {
    auto stats = MakeMessage<EndGameStatsNotification>();
    for (int seat = 0; seat < kSeats; ++seat) {
      const int team = seat % 2;
      const bool won = totals_[team] > totals_[1 - team];
      settings_.post({MakeMessage<GameOverNotification>(won), seat});
      stats->UserEndGameItems.push_back({won, team, seat, totals_[team]});
    }
    settings_.post({stats});
  }

  // Held by reference, so the scenario has to outlive the dealer.
  const TableScenario& scenario_;
  DealerSettings settings_;
  // Seeded from settings_, which therefore has to be declared before it.
  localserver::RandomHelper random_;
  int dealCount_ = 0;
  std::array<int, 2> totals_{};
  Deal deal_;
};

}  // namespace

std::unique_ptr<Dealer> MakeAllTrumpDealer(const TableScenario& scenario, DealerSettings settings) {
  return std::make_unique<AllTrumpDealer>(scenario, std::move(settings));
}

}  // namespace zedivi::standin
