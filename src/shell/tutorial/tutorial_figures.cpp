/*
 * Draws the tutorial's illustrations by placing cards, portraits, bubbles and labels on a cloth at
 * fixed positions. Positions are offsets from the parent's centre, with x growing to the right and
 * y upwards. Small helpers place one picture or one label, larger ones combine these into fans,
 * ladders, tricks and score bars, and each public function fills in one page's example. Nothing is
 * computed from a real game: the hands, winners and scores are written out, so a changed example
 * must be kept consistent by hand.
 */
#include "shell/tutorial/tutorial_figures.h"

#include <array>

#include "engine/di/container.h"
#include "protocol/model/card.h"
#include "shell/skin/skinnable.h"
#include "shell/tutorial/tutorial_script.h"
#include "ui/kit.h"
#include "ui/picture_names.h"

namespace zedivi::shell::figures {
namespace {

namespace theme = ui::theme;
using protocol::CardRank;

// A card is a suit plus a rank.
constexpr int kSpade = 16, kHeart = 32, kDiamond = 48, kClub = 64;
// Ranks stay below 16, the step between suits, so a sum names exactly one card: the jack of hearts
// is 32 + 5 = 37.
constexpr int k7 = 1, k8 = 2, k9 = 3, k10 = 4, kJack = 5, kQueen = 6, kKing = 7, kAce = 8;
// The lowest real card is 16 + 1 = 17, so 0 is free to mean a card's back.
constexpr int kFaceDown = 0;

using Ranks = std::array<int, 8>;
// Both orders run from strongest to weakest. The jack and the nine lead among trumps, but fall to
// fifth and sixth place in a plain suit.
constexpr Ranks kTrumpOrder{kJack, k9, kAce, k10, kKing, kQueen, k8, k7};
constexpr Ranks kPlainOrder{kAce, k10, kKing, kQueen, kJack, k9, k8, k7};

constexpr theme::LabelStyle kNote{{.font = Font::Bold, .size = 20, .wrap = true, .minSize = theme::kMinTextSize},
                                  theme::kIvory};
constexpr theme::LabelStyle kFigure = theme::kScore.In(theme::kGold);

// `Word("PARTNER")` looks up the key TUTORIAL_LABEL_PARTNER.
std::string Word(std::string_view name) { return Localize(fmt::format("TUTORIAL_LABEL_{}", name)); }

/// Most pages are never opened, so a picture is read only when it shows.
Node& Art(Node& parent, std::string sprite, Vec2 at, Vec2 size) {
  Image& picture = ui::Picture(parent, "Picture", "", Centered(at, size));
  // The loader needs its target image set here, as it is the one that fills in the sprite.
  picture.GetNode().Add<LoadSpriteAtRuntime>(std::move(sprite)).image = picture;
  return picture.GetNode();
}

void Say(Node& parent, std::string text, Vec2 at, float width, const theme::LabelStyle& style = kNote) {
  ui::Label(parent, "Label", std::move(text), style, Centered(at, {width, 54}));
}

// Returns the picture's node, so that a caller can tilt the card or put an edge on it.
Node& Card(Node& parent, int card, Vec2 at, float scale) {
  return Art(parent, card == kFaceDown ? "cards/back_default" : ui::CardFaceName(card), at,
             theme::kCardSpriteSize * scale);
}

// The edge is a child of the card and has its size, so it keeps to the card when that is moved or
// tilted.
void Highlight(Node& card) { Art(card, "cards/edge", {}, card.Size()); }

void Fan(Node& parent, const std::vector<int>& cards, Vec2 at, float scale) {
  // Counts from the middle of the fan. Four cards get the places -1.5, -0.5, 0.5 and 1.5, so at
  // scale 1 they lie at x = -69, -23, 23 and 69. The float keeps the subtraction from wrapping
  // around in unsigned arithmetic, and an empty list simply draws nothing.
  float place = (1.f - cards.size()) / 2;
  for (const int card : cards) {
    // The square lowers the outer cards into an arc and the tilt turns them outwards: at place
    // -1.5 a card drops by 4.5 at scale 1 and turns by 6, at place 1.5 it drops as much and turns
    // by -6.
    Card(parent, card, at + Vec2{place * 46, -place * place * 2} * scale, scale).SetRotation(-place * 4);
    ++place;
  }
}

/// The middle of one of `count` columns.
float Column(int index, int count) { return (index - (count - 1) / 2.f) * (kSize.x - 30) / count; }

/// Cards over their name and their worth.
void Exhibit(Node& felt, float x, const std::vector<int>& cards, float scale, std::string name, std::string worth) {
  Fan(felt, cards, {x, 44}, scale);
  Say(felt, std::move(name), {x, -58}, 240);
  Say(felt, std::move(worth), {x, -100}, 180, kFigure);
}

void Portrait(Node& parent, const char* animal, Color team, Vec2 at) {
  // The ring is 8 wider than the picture laid over it, which leaves a rim of 4 in the team's
  // colour.
  ui::Decoration(parent, "Ring", {kFullyRound, team, {}, {}, theme::kCardShadow}, Centered(at, {82, 82}));
  Art(parent, fmt::format("avatars/{}", animal), at, {74, 74});
}

Node& Bubble(Node& parent, Vec2 at, float width) {
  Node& bubble = ui::Decoration(parent, "Bubble", theme::kBubbleShape, Centered(at, {width, 64})).GetNode();
  // The bubble's lower edge is at -32 and the arrow reaches up to -39 + 8 = -31, so the two
  // overlap slightly and show no gap.
  Art(bubble, "table/arrow", {0, -39}, {38, 16});
  return bubble;
}

/// One suit from its strongest card to its weakest, each over its points.
void Ladder(Node& felt, float y, std::string name, int suit, const Ranks& order,
            const Function<int(int rank)>& points) {
  Say(felt, std::move(name), {-312, y + 12}, 130);
  // Eight cards, 76 apart, run from -200 to 332, which leaves the left of the cloth to the suit's
  // name.
  float x = -200;
  for (const int rank : order) {
    Card(felt, suit + rank, {x, y + 12}, 0.49f);
    // `points` receives the bare rank, without the suit that the card above it carries.
    Say(felt, std::to_string(points(rank)), {x, y - 52}, 60, kFigure.Sized(22));
    x += 76;
  }
}

struct Play {
  int card;
  const char* note;
};

/// Four cards in the order of play, each over the reason for it.
void PlayedTrick(Node& felt, const std::array<Play, 4>& plays, int winner) {
  for (int i = 0; i < 4; ++i) {
    const float x = Column(i, 4);
    Node& card = Card(felt, plays[i].card, {x, 34}, 0.86f);
    if (i == winner) Highlight(card);
    // An arrow sits halfway between a card and the one before it, so the first card has none. With
    // four columns the first arrow is at (-93.75 - 281.25) / 2 = -187.5.
    if (i > 0) ui::Icon(felt, ui::icons::kNext, Centered({(x + Column(i - 1, 4)) / 2, 34}, {40, 40}), theme::kMist);
    Say(felt, Word(plays[i].note), {x, -92}, 176, i == winner ? kNote.In(theme::kGold) : kNote);
  }
}

/// A deal's points as a bar that the takers fill from the left, with a mark where their contract is made.
void Gauge(Node& felt, int taken, int contract, std::string ours, std::string theirs) {
  constexpr int kDealPoints = 162;
  constexpr float kWidth = 680;
  // Maps 0 to 162 points onto -340 to 340. A contract of 82 lands at about 4, just right of the
  // middle.
  const auto along = [](float points) { return (points / kDealPoints - 0.5f) * kWidth; };
  const auto share = [&](int from, int to, Color color, const char* side, std::string score) {
    // Dividing by a float keeps the half point when the sum is odd.
    const float middle = along((from + to) / 2.f);
    // Taking 4 off each width leaves a gap of 4 where the two shares meet.
    ui::Decoration(felt, "Share", {theme::kPlateRadius, color, {}, {}, theme::kCardShadow},
                   Centered({middle, 14}, {along(to) - along(from) - 4, 60}));
    // The bar shows the points taken, while `score` below is free text, since a side may score
    // something other than its points.
    Say(felt, std::to_string(to - from), {middle, 14}, 100, theme::kHeading.In(theme::kInk));
    Say(felt, Word(side), {middle, -50}, 220);
    Say(felt, std::move(score), {middle, -92}, 300, kFigure);
  };
  share(0, taken, theme::kUs, "TAKERS_SCORE", std::move(ours));
  share(taken, kDealPoints, theme::kThem, "DEFENDERS_SCORE", std::move(theirs));
  // Added after the shares so that it lies over them. It spans -20 to 72 against the bar's -16 to
  // 44, and so stands out mostly at the top.
  ui::Decoration(felt, "Mark", {2, theme::kIvory}, Centered({along(contract), 26}, {4, 92}));
  Say(felt, Localize("TUTORIAL_LABEL_CONTRACT", {{"%POINTS%", contract}}), {along(contract), 94}, 300);
}

/// Bound under `id`, for the tutorial to show the signs of the player's language only.
void ContractSigns(Node& felt, const char* name, const char* language, const char* id) {
  Node& signs = felt.AddChild(name);
  // Both languages' groups use these same two places, so only one of them should be active at a
  // time.
  Art(signs, fmt::format("suits/all_trump_{}", language), {130, 24}, {84, 84});
  Art(signs, fmt::format("suits/no_trump_{}", language), {280, 24}, {84, 84});
  felt.Context().BindInstance(signs).WithId(id);
}

}  // namespace

void Teams(Node& felt) {
  const auto seat = [&](const char* animal, Color team, Vec2 at, const char* who, Vec2 label) {
    Portrait(felt, animal, team, at);
    Say(felt, Word(who), at + label, 150);
  };
  seat("owl", theme::kUs, {0, 88}, "PARTNER", {124, 0});
  seat("fox", theme::kUs, {0, -88}, "YOU", {90, 0});
  seat("panda", theme::kThem, {-290, 10}, "OPPONENT", {0, -62});
  seat("frog", theme::kThem, {290, 10}, "OPPONENT", {0, -62});
  // The parentheses matter: they make four copies of the face-down card, where braces would make a
  // list of the two numbers 4 and 0.
  for (const Vec2 at : {Vec2{-180, 6}, {180, 6}}) Fan(felt, std::vector(4, kFaceDown), at, 0.3f);
  Fan(felt, {kHeart + kJack, kHeart + k9, kSpade + kAce, kClub + k10}, {0, 0}, 0.4f);
}

void CardOrder(Node& felt) {
  // The points come from the game's own card ranks, looked up by rank alone because the suit makes
  // no difference within a ladder.
  Ladder(felt, 66, Word("TRUMPS"), kHeart, kTrumpOrder,
         [](int rank) { return CardRank::GetRankByCardId(rank)->TrumpPoints; });
  Ladder(felt, -64, Word("OTHER_SUITS"), kSpade, kPlainOrder,
         [](int rank) { return CardRank::GetRankByCardId(rank)->Points; });
}

void Trick(Node& felt) {
  // Hearts are trumps here. The ace beats the king that was led, but the eight of hearts trumps
  // both, and the diamond is a mere discard. The winner counts from 0, so 2 is the third card.
  PlayedTrick(felt,
              {{{kSpade + kKing, "LEADS"},
                {kSpade + kAce, "FOLLOWS"},
                {kHeart + k8, "TRUMPS_IN"},
                {kDiamond + k7, "DISCARDS"}}},
              2);
}

void Bonuses(Node& felt) {
  Exhibit(felt, Column(0, 3), {kHeart + kKing, kHeart + kQueen}, 0.72f, Word("PAIR"), "+20");
  Exhibit(felt, Column(1, 3), std::vector(4, kFaceDown), 0.62f, Word("LAST_TRICK"), "+10");
  // There are no cards to fan for this one, so the crown drawn next takes their place at the same
  // height of 44.
  Exhibit(felt, Column(2, 3), {}, 1, Word("CAPOT"), "252");
  Art(felt, "rewards/crown", {Column(2, 3), 44}, {168, 126});
}

void TurnedCard(Node& felt) {
  Fan(felt, {kHeart + k9, kHeart + kAce, kSpade + kAce, kClub + k10, kDiamond + k7}, {-160, 28}, 0.86f);
  Say(felt, Word("YOUR_HAND"), {-160, -104}, 300);
  Card(felt, kFaceDown, {224, 28}, 0.86f).SetRotation(-8);
  // Comes after the tilted face-down card so that it lies in front of it.
  Highlight(Card(felt, kHeart + kJack, {180, 26}, 0.86f));
  Say(felt, Word("TURNED_CARD"), {196, -104}, 320, kNote.In(theme::kGold));
}

// The takers have 110 of the 162 points and needed 82, so the contract is made and the defenders
// keep 162 - 110 = 52.
void ZediviScore(Node& felt) { Gauge(felt, 110, 82, "110", "52"); }

void Auction(Node& felt) {
  struct Bid {
    const char *animal, *who, *suit;
    int points;
  };
  // The bids alternate between the teams, which the colouring below relies on: odd places are the
  // player's side. The third bid leaves its suit null, and that marks a pass.
  constexpr Bid kBids[] = {{"panda", "OPPONENT", "spade", 80},
                           {"owl", "PARTNER", "heart", 90},
                           {"frog", "OPPONENT"},
                           {"fox", "YOU", "heart", 100}};
  for (int i = 0; i < 4; ++i) {
    const float x = Column(i, 4);
    Portrait(felt, kBids[i].animal, i % 2 ? theme::kUs : theme::kThem, {x, -30});
    Say(felt, Word(kBids[i].who), {x, -96}, 170);
    Node& bubble = Bubble(felt, {x, 72}, 136);
    const auto ink = theme::kHeading.In(theme::kInk);
    if (kBids[i].suit) {
      Say(bubble, std::to_string(kBids[i].points), {-22, 0}, 70, ink);
      Art(bubble, fmt::format("suits/{}", kBids[i].suit), {32, 0}, {38, 38});
    } else {
      Say(bubble, Localize("INGAME_LETTING"), {}, 120, ink);
    }
  }
}

// The takers' 120 points exceed the contract of 100, and their score adds the two. The defenders
// have 162 - 120 = 42. The score texts are not derived from the numbers, so they must change
// together.
void CoincheScore(Node& felt) { Gauge(felt, 120, 100, "100 + 120", "42"); }

void Doubling(Node& felt) {
  const auto call = [&](float x, const char* animal, Color team, const char* word, const char* factor) {
    // The word is a child of the bubble, so its zero offset centres it there and not on the cloth.
    Say(Bubble(felt, {x, 66}, 260), Word(word), {}, 240, theme::kHeading.In(theme::kRuby));
    Portrait(felt, animal, team, {x, -40});
    Say(felt, factor, {x + 92, -40}, 90, kFigure.Sized(46));
  };
  call(-180, "panda", theme::kThem, "COINCHE", "×2");
  call(170, "fox", theme::kUs, "SURCOINCHE", "×3");
}

void NewContracts(Node& felt) {
  float x = -310;
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    Art(ui::Decoration(felt, "Suit", theme::kPaperButton, Centered({x, 24}, {76, 76})).GetNode(),
        fmt::format("suits/{}", suit), {}, {48, 48});
    x += 88;
  }
  // The suits stand at -310, -222, -134 and -46, and -178 is their middle.
  Say(felt, Word("FOUR_SUITS"), {-178, -70}, 320);
  Say(felt, "+", {24, 24}, 40, kFigure);
  // These two positions must match those in `ContractSigns`, whose signs are laid over the gold
  // buttons afterwards.
  for (const auto& [at, name] : {std::pair(130.f, "ALL_TRUMP"), {280.f, "NO_TRUMP"}}) {
    ui::Decoration(felt, "Contract", theme::kGoldButton, Centered({at, 24}, {120, 120}));
    Say(felt, Word(name), {at, -70}, 146, kNote.In(theme::kGold));
  }
  ContractSigns(felt, "ATNTImage", "en", kTutorialATNTImage);
  ContractSigns(felt, "TASAImage", "fr", kTutorialTASAImage);
}

void NewCardOrder(Node& felt) {
  // Indexed from the seven up to the ace, not by strength: in all trump the jack, at index 4, is
  // worth 14. Either table adds up to 38 a suit, or 152 for four suits, and the last trick's 10
  // brings that to the usual 162. Being static, the tables can be read by the lambdas without a
  // capture.
  static constexpr Ranks kAllTrumpPoints{0, 0, 9, 5, 14, 1, 3, 6}, kNoTrumpPoints{0, 0, 0, 10, 2, 3, 4, 19};
  Ladder(felt, 66, Word("ALL_TRUMP"), kDiamond, kTrumpOrder, [](int rank) { return kAllTrumpPoints[rank - k7]; });
  Ladder(felt, -64, Word("NO_TRUMP"), kClub, kPlainOrder, [](int rank) { return kNoTrumpPoints[rank - k7]; });
}

// With every suit a trump, the nine of clubs beats the ace that was led. The jack of hearts,
// though the top of its own suit, cannot win because it does not follow clubs.
void AllTrumpTrick(Node& felt) {
  PlayedTrick(
      felt,
      {{{kClub + kAce, "LEADS"}, {kClub + k9, "GOES_HIGHER"}, {kHeart + kJack, "CANNOT_WIN"}, {kClub + k7, "FOLLOWS"}}},
      1);
}

void Runs(Node& felt) {
  Exhibit(felt, Column(0, 3), {kSpade + k7, kSpade + k8, kSpade + k9}, 0.64f,
          Localize("INGAME_DECLARATIONS_CHAT_BUBBLE_1"), "20");
  // The runs grow from three to five cards. Moving this one and the next to the left evens out the
  // spaces between the fans, from about 176 and 147 between their outer cards' centres to about
  // 164 and 149.
  Exhibit(felt, Column(1, 3) - 12, {kHeart + k9, kHeart + k10, kHeart + kJack, kHeart + kQueen}, 0.64f,
          Localize("INGAME_DECLARATIONS_CHAT_BUBBLE_2"), "50");
  Exhibit(felt, Column(2, 3) - 10, {kClub + k10, kClub + kJack, kClub + kQueen, kClub + kKing, kClub + kAce}, 0.64f,
          Localize("INGAME_DECLARATIONS_CHAT_BUBBLE_3"), "100");
}

void Squares(Node& felt) {
  // The same rank in each of the four suits, added to the suit's base as for a single card.
  const auto four = [](int rank) { return std::vector{kSpade + rank, kHeart + rank, kClub + rank, kDiamond + rank}; };
  Exhibit(felt, Column(0, 3), four(kJack), 0.64f, Word("JACKS"), "200");
  Exhibit(felt, Column(1, 3), four(k9), 0.64f, Word("NINES"), "150");
  Exhibit(felt, Column(2, 3), four(kAce), 0.64f, Word("OTHER_SQUARES"), "100");
}

void Settlement(Node& felt) {
  Portrait(felt, "fox", theme::kUs, {-316, 44});
  Exhibit(felt, -150, {kHeart + k7, kHeart + k8, kHeart + k9, kHeart + k10}, 0.64f, Word("BEST_DECLARATION"), "+50");
  Portrait(felt, "panda", theme::kThem, {316, 44});
  // On its own a run of three is worth 20, as in `Runs`. Here it meets a longer run, so it counts
  // for 0 and only the better side scores.
  Exhibit(felt, 164, {kSpade + kQueen, kSpade + kKing, kSpade + kAce}, 0.64f, Word("BEATEN_DECLARATION"), "0");
  Say(felt, ">", {16, 44}, 40, kFigure);
}

}  // namespace zedivi::shell::figures
