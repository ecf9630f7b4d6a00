/*
 * Checks the cards on a table scene: how they are named, tinted, sorted and laid out, and how the
 * deal, the trick and the return to the deck move them. The tests drive the views directly, mostly
 * by Deal and Play from the fixture, and then let frames run. A moving card holds back the
 * messages, so Holds counts the moves under way, and ExpectHoldsReleased separates one step from
 * the next. Layout tests repeat their checks at several screen sizes, comparing world bounds. The
 * last group runs the card movements at two time scales.
 */
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "foundation/localization/localization_manager.h"
#include "table/bidding/contract_history.h"
#include "table/bidding/contract_panels.h"
#include "table/cards/card_machines.h"
#include "table/repositories.h"
#include "table/table_test.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A card's number is its suit plus a rank from 1 to 8, so kHeart + 5 is 37. The suits lie 16
// apart, which leaves numbers between them that belong to no card.
constexpr int kSpade = 16, kHeart = 32, kDiamond = 48, kClub = 64;
// Eight cards, a full hand. The tests that deal in two rounds use the first five for the first
// round, and the sixth, kClub + 7, as the turned card when the local player takes.
const std::vector<int> kHand{kHeart + 5, kHeart + 3, kSpade + 4,   kSpade + 6,
                             kSpade + 1, kClub + 7,  kDiamond + 8, kDiamond + 4};

using Cards = TableTest;

TEST_F(Cards, ACardIsKnownByTheNumberInItsName) {
  // The number has to fill a whole part between underscores: `fr_21_lined` gives 21, but `card_x7`
  // and `card_7x` give 0, as does a name without a number.
  const std::pair<const char*, int> names[] = {{"card_37", 37}, {"fr_21_lined", 21}, {"card_", 0},
                                               {"Face", 0},     {"card_x7", 0},      {"card_7x", 0}};
  for (const auto& [name, id] : names) EXPECT_EQ(AllCardSpriteScript::GetCardIdByName(name), id) << name;
  // Each of the 32 faces reads its number from its own name.
  ASSERT_THAT(views->pool->CardsList, testing::SizeIs(32));
  for (const auto& [id, card] : views->pool->CardsList) {
    EXPECT_EQ(card->GetNode().Name(), "card_" + std::to_string(id));
    EXPECT_EQ(card->CardId, id);
    EXPECT_EQ(card->CardObject.Id(), id);
  }
}

// The cards to deal come out last first; the scene's own list fills the stack as it is created.
TEST_F(Cards, TheCardsToDealStartWithTheScenesListAndComeOutLastFirst) {
  auto& stack = Instantiate([&]() -> auto& {
    Node& node = views->GetNode().AddChild("CardsToDeal");
    auto& added = node.Add<CardToDistributeScript>();
    added.SetInitialCards({5, 9, 12});
    return added;
  });
  EXPECT_EQ(stack.PopNextCard(), 12);
  EXPECT_EQ(stack.PopNextCard(), 9);
  stack.FillCards({20, 21});
  EXPECT_EQ(stack.PopNextCard(), 21);
  // Without an argument the stack is filled from the initial list again, so 12 comes next,
  // although 20 from the list before was never drawn.
  stack.FillCards();
  EXPECT_EQ(stack.PopNextCard(), 12);
}

TEST_F(Cards, ACardIsTintedByWhetherItMayBePlayedAndIsTrumpAndAPlayedOneIsNeverDimmed) {
  CardScript& card = views->pool->Card(kHeart + 8);
  card.TrumpColor = Color::Hex(0x110000);
  card.IdleTrumpColor = Color::Hex(0x001100);
  card.IdleColor = Color::Hex(0x000011);
  const struct {
    bool playable, trump;
    Color tint;
  } cases[] = {{true, false, kWhite},
               {true, true, card.TrumpColor},
               {false, false, card.IdleColor},
               {false, true, card.IdleTrumpColor}};
  for (const auto& [playable, trump, tint] : cases) {
    card.SetIsTrump(trump);
    card.SetIsPlayable(playable);
    EXPECT_EQ(card.CardImage->GetColor(), tint) << playable << trump;
  }
  // The last case left the card a trump that may not be played, so it wore IdleTrumpColor. Being
  // played must lift it to the full TrumpColor and remove the veil.
  card.SetIsPlayed();
  EXPECT_EQ(card.CardImage->GetColor(), card.TrumpColor);
  EXPECT_FALSE(card.veil->IsActiveSelf());
  card.SetIsTrump(false);
  card.SetIsPlayed();
  EXPECT_EQ(card.CardImage->GetColor(), kWhite);
}

TEST_F(Cards, EachCardOnItsWayToTheFanHoldsTheMessagesOnceHoweverOftenTheHandIsLaidOut) {
  CardPanelScript& hand = *views->hands[0];
  CardPanelScript& west = *views->hands[1];
  hand.SetAnimationDelay(0.2s);
  for (int id : {kHeart + 1, kSpade + 2, kClub + 3}) hand.AddCard(id, true);
  Node& back = views->pool->GetNextHiddenCard();
  west.AddHiddenCardWithObject(true, back);
  // Three faces on their way to the local hand and one back on its way to the west: one hold each.
  EXPECT_EQ(Holds(), 4);
  // Drawn from the deck, a card shows only as its move begins.
  EXPECT_FALSE(views->pool->Card(kHeart + 1).CardImage->IsEnabled());
  EXPECT_FALSE(back.Child(0).Get<Image>()->IsEnabled());
  Frames(3);
  // Sorting again while the cards fly changes where they are going. The count must stay at 4,
  // because a second hold for the same card might never be given back.
  hand.UpdateSortCards();
  hand.UpdateSortCards();
  EXPECT_EQ(Holds(), 4);
  RunFor(0.3s);
  EXPECT_TRUE(views->pool->Card(kHeart + 1).CardImage->IsEnabled());
  EXPECT_TRUE(back.Child(0).Get<Image>()->IsEnabled());
  // A card that leaves the hand on its way gives back what it held.
  hand.PlayCard(kSpade + 2);
  // The two faces left in the hand and the back in the west hand still hold.
  EXPECT_EQ(Holds(), 3);
  ExpectHoldsReleased();
  EXPECT_EQ(hand.GetCardCount(), 2);
}

TEST_F(Cards, TheFacesAndTheSuitsSignsAreThoseOfTheLanguage) {
  AllCardSpriteScript& pool = *views->pool;
  // Card 37 has a face for each language and card 17 has one face for all, so the two names differ
  // in their prefix.
  EXPECT_EQ(pool.GetCardSpriteById(kHeart + 5).Name(), "cards/en_37");
  EXPECT_EQ(pool.GetCardSpriteById(kSpade + 1).Name(), "cards/card_17");
  ASSERT_EQ(pool.CardImageList.size(), 32u);
  for (const auto& image : pool.CardImageList) {
    const int id = AllCardSpriteScript::GetCardIdByName(image->GetNode().Name());
    EXPECT_EQ(image->GetSprite(), pool.GetCardSpriteById(id)) << id;
  }

  const auto& repo = views->GetNode().Context().Resolve<ICardColorRepo>();
  // Only whole multiples of 16 from 16 to 96 have an index, which is the value divided by 16, less
  // one: 64 gives 3. Both 17 and 0 give -1, and a value without an index has no sprite either.
  const std::pair<int, int> indices[] = {{16, 0}, {32, 1}, {48, 2}, {64, 3}, {80, 4}, {96, 5}, {17, -1}, {0, -1}};
  for (const auto& [value, index] : indices) EXPECT_EQ(repo.GetIndexByColorValue(value), index) << value;
  EXPECT_EQ(repo.GetSpriteByColorValue(kSpade, true).Name(), "suits/spade_lined");
  EXPECT_EQ(repo.GetSpriteByColorValue(80, false).Name(), "suits/all_trump_en");
  EXPECT_FALSE(repo.GetSpriteByColorValue(17, false));
  LocalizationManager::Instance().ForceLanguage("fr_FR");
  EXPECT_EQ(repo.GetSpriteByColorValue(96, true).Name(), "suits/no_trump_fr_lined");
  LocalizationManager::Instance().ForceLanguage("en_US");
}

TEST_F(Cards, AHandAlternatesColoursAndRunsFromWeakToStrong) {
  // The first three cases fix the order of the suits: red and black take turns, and with two black
  // suits and one red the red goes in the middle. The last two fix the ranks, weakest first.
  // Outside trumps they run 3, 5, 6, 7, 4, 8; in trumps 3 and 5 move to the strong end, giving 6,
  // 7, 4, 8, 3, 5, while the clubs beside them keep the plain order, 5 before 4.
  const struct {
    int trump;
    std::vector<int> sorted;
  } cases[] = {
      {0, {kHeart + 1, kClub + 1, kDiamond + 1, kSpade + 1}},
      {0, {kHeart + 1, kSpade + 1, kDiamond + 1}},
      {0, {kClub + 1, kHeart + 1, kSpade + 1}},
      {0, {kHeart + 3, kHeart + 5, kHeart + 6, kHeart + 7, kHeart + 4, kHeart + 8}},
      {kHeart, {kHeart + 6, kHeart + 7, kHeart + 4, kHeart + 8, kHeart + 3, kHeart + 5, kClub + 5, kClub + 4}},
  };
  CardPanelScript& hand = *views->hands[0];
  for (const auto& [trump, sorted] : cases) {
    // The order depends on the trump, so it is set before the first card is added.
    game.trump = trump;
    hand.ResetCards();
    // The cards go in backwards, so a hand that merely kept the order of arrival would fail.
    for (auto id = sorted.rbegin(); id != sorted.rend(); ++id) hand.AddCard(*id, false);
    // Later cards draw over earlier ones.
    std::vector<int> ids = sorted;
    std::ranges::sort(ids, {}, [this](int id) { return views->pool->Card(id).GetNode().SiblingIndex(); });
    EXPECT_EQ(ids, sorted);
  }
}

TEST_F(Cards, AHandFoldsDownAndComesBackHoldingTheMessagesWhileItComes) {
  CardPanelScript& hand = *views->hands[0];
  // The resting height is read before the fold, as the mark that the hand must come back to.
  const float home = hand.GetNode().WorldPosition().y;
  hand.SetExpanded(false);
  RunFor(1s);
  EXPECT_LT(hand.GetNode().WorldPosition().y, home - 50);
  hand.SetExpanded(true);
  Frames(2);
  // The returning hand counts as a single hold, unlike newly dealt cards, which hold one each.
  EXPECT_EQ(Holds(), 1);
  ExpectHoldsReleased();
  EXPECT_NEAR(hand.GetNode().WorldPosition().y, home, 0.5f);
}

TEST_F(Cards, TheBiddingPanelsLeaveTheSideFansAndNamesClearOnAnyScreen) {
  Deal(kHand);
  ExpectHoldsReleased();
  // 800x360 and 2400x1080 have the same 20:9 shape at different pixel counts. The first size comes
  // again at the end, to show that the layout finds its way back after the wider ones.
  for (const PictureSize size : {PictureSize{1024, 768}, {1280, 720}, {800, 360}, {2400, 1080}, {1024, 768}}) {
    TheScreen().Resize(size);
    RunFor(0.1s);
    // The panels are measured where they stand, without being opened here, against the fans and
    // names of the two side seats.
    for (const Node* panel :
         {&views->contract->contractCoinche->GetNode(), &views->contract->contractZediviTakeLet->GetNode(),
          &views->contract->contractCoincheSurcoinche->GetNode()}) {
      const Rect covered = panel->WorldBounds();
      for (int seat : {1, 3}) {
        EXPECT_TRUE(covered.Intersect(views->panels[seat]->GetNode().Find("Body/Plate")->WorldBounds()).IsEmpty())
            << panel->Name() << " on the name of seat " << seat << " at " << size.width << "x" << size.height;
        for (const auto& card : views->hands[seat]->GetNode().Children()) {
          EXPECT_TRUE(covered.Intersect(card->WorldBounds()).IsEmpty())
              << panel->Name() << " on a card of seat " << seat << " at " << size.width << "x" << size.height;
        }
      }
    }
    const ContractCoincheScript& bids = *views->contract->contractCoinche;
    std::vector<const Node*> buttons;
    for (const auto& points : bids.pointsList) buttons.push_back(&points->button->GetNode());
    for (const auto& suit : bids.contractBtnColor) buttons.push_back(&suit->GetNode());
    for (const Node* button : buttons) {
      // The shorter side is what counts: a button that is wide but too low is still hard to touch.
      const Vec2 extent = button->WorldBounds().Size();
      EXPECT_GE(std::min(extent.x, extent.y), theme::kTouchTarget)
          << button->Path() << " at " << size.width << "x" << size.height;
    }
  }
}

TEST_F(Cards, TheBubblesLeaveEveryHandAndNameClearOnAnyScreen) {
  Deal(kHand);
  ExpectHoldsReleased();
  // Filled in the order of the panels, because `speech[0]` and `speech[seat]` below pick a bubble
  // by its seat.
  std::vector<const Node*> speech;
  for (const auto& panel : views->panels) {
    panel->SetSeatId(panel->localSeatId);
    panel->Show();
    speech.push_back(&panel->bubble->GetNode());
  }
  ContractHistoryScript& auction = *views->contractHistory;
  const ContractScript& contract = *views->contract;
  // In the auction the players' bids, and its four latest answers; then their chat, and the contract alone under the
  // last trick.
  for (bool playing : {false, true}) {
    for (const auto& panel : views->panels) panel->ShowBubble(playing ? "Merci, partenaire !" : "Surcoinche");
    for (int answer = 0; answer < 4; ++answer) auction.ShowHistoryElement(1, "Seat 1 : 160", kHeart);
    if (playing) auction.ShowFinalCoincheContract(1, 160, kHeart, true, true);
    auction.HasLastTrick(playing);
    // Starts from the four spoken bubbles and adds the auction's lines that are showing, which
    // differ between the bidding and the play.
    std::vector<const Node*> bubbles = speech;
    for (const auto& line : auction.bubbles) {
      if (line->GetNode().IsActiveSelf()) bubbles.push_back(&line->GetNode());
    }
    // Each dealer in turn, the token beside them.
    for (int dealer = 0; dealer < game::kSeatCount; ++dealer) {
      // The dealer moves one seat at a time, and from 3 back to 0 for the second pass. The token
      // refuses to skip a seat and logs an error, which would fail the test.
      views->dealer->SetLocalSeatId(dealer);
      views->dealer->Show();
      for (const PictureSize size : {PictureSize{1024, 768}, {1280, 720}, {800, 360}, {2400, 1080}, {1024, 768}}) {
        TheScreen().Resize(size);
        // Gives the bubbles and the token time to settle in the new layout before they are
        // measured.
        RunFor(0.6s);
        for (const Node* bubble : bubbles) {
          const auto clear = [&](const Node& node) {
            return bubble->WorldBounds().Intersect(node.WorldBounds()).IsEmpty();
          };
          const std::string where = fmt::format("{} at {}x{}", bubble->Path(), size.width, size.height);
          EXPECT_TRUE(clear(*views->dealer->token)) << where << " on the dealer token of seat " << dealer;
          // The bids stay in sight while the local player answers them.
          for (const Node* panel :
               {&contract.contractZediviTakeLet->GetNode(), &contract.contractZediviTrump->GetNode(),
                &contract.contractCoinche->GetNode(), &contract.contractCoincheSurcoinche->GetNode()}) {
            // On a narrow table the local player's bubble is hidden when a question opens, so it
            // may share the place of the bidding panels.
            const bool givesWay = bubble == speech[0] && NarrowTable();
            if (!playing && !givesWay) EXPECT_TRUE(clear(*panel)) << where << " under " << panel->Name();
          }
          for (int seat = 0; seat < game::kSeatCount; ++seat) {
            EXPECT_TRUE(clear(*views->panels[seat]->GetNode().Find("Body/Plate")))
                << where << " on the name of " << seat;
            // The partner speaks over their own fan; on a narrow screen the side players do too, their fans face
            // down above their heads.
            const bool ownFan = speech[seat] == bubble && (seat == 2 || (seat % 2 == 1 && NarrowTable()));
            for (const auto& card : views->hands[seat]->GetNode().Children()) {
              EXPECT_TRUE(ownFan || clear(*card)) << where << " on a card of seat " << seat;
            }
          }
          if (playing) EXPECT_TRUE(clear(views->lastTrick->GetNode())) << where << " on the last trick";
          // What a seat says keeps a gap from the auction's lines and the contract, which stack among themselves.
          const bool spoken = std::ranges::find(speech, bubble) != speech.end();
          // Widens a spoken bubble by 4 units on each side before the comparison: one that reaches
          // from 100 to 220 is tested as 96 to 224. Lines of the auction get no such margin
          // between themselves and only must not overlap.
          const Vec2 gap = spoken ? Vec2{4, 4} : Vec2{};
          const Rect spaced{bubble->WorldBounds().min - gap, bubble->WorldBounds().max + gap};
          for (const Node* other : bubbles) {
            EXPECT_TRUE(other == bubble || spaced.Intersect(other->WorldBounds()).IsEmpty())
                << where << " on " << other->Path();
          }
        }
      }
    }
  }
}

TEST_F(Cards, TheFourCardsOfATrickLieApartAndClearOfEverythingElseOnAnyScreen) {
  for (const auto& panel : views->panels) {
    panel->SetSeatId(panel->localSeatId);
    panel->Show();
  }
  views->contractHistory->ShowFinalCoincheContract(1, 160, kHeart, true, true);
  views->contractHistory->HasLastTrick(true);
  // With a full hand, then with the last cards, which stand higher on the fan; raised, as when they may be played.
  for (const std::vector<int>& dealt : {kHand, std::vector{kHand[0], kHand[1], kHand[2]}}) {
    Deal(dealt);
    ExpectHoldsReleased();
    // The local player gives the last card dealt, and the others give clubs 1 to 3, which kHand
    // does not contain, so no card is on the table twice.
    const int played[] = {dealt.back(), kClub + 1, kClub + 2, kClub + 3};
    const size_t kept = dealt.size() - 1;
    for (int seat = 0; seat < game::kSeatCount; ++seat) Play(seat, played[seat]);
    ExpectHoldsReleased();
    // The cards still held, seven and then two, are made playable, which raises them towards the
    // trick: the tightest case for the space between.
    views->hands[0]->SetPlayableCards({dealt.begin(), dealt.end() - 1});
    for (const PictureSize size : {PictureSize{1024, 768}, {1280, 720}, {800, 360}, {2400, 1080}}) {
      TheScreen().Resize(size);
      RunFor(0.6s);
      for (int seat = 0; seat < game::kSeatCount; ++seat) {
        const Rect card = views->pool->Card(played[seat]).GetNode().WorldBounds();
        const auto clear = [&](const Node& node) { return card.Intersect(node.WorldBounds()).IsEmpty(); };
        const std::string where =
            fmt::format("the card of seat {} at {}x{}, {} held", seat, size.width, size.height, kept);
        for (int other = 0; other < game::kSeatCount; ++other) {
          // A card is not compared with itself, but it is compared with the other three cards and
          // with the hand, avatar and name of every seat, its own included.
          EXPECT_TRUE(other == seat || clear(views->pool->Card(played[other]).GetNode()))
              << where << " on the card of seat " << other;
          EXPECT_TRUE(clear(views->panels[other]->GetNode())) << where << " on the avatar of " << other;
          EXPECT_TRUE(clear(*views->panels[other]->GetNode().Find("Body/Plate")))
              << where << " on the name of " << other;
          for (const auto& held : views->hands[other]->GetNode().Children()) {
            EXPECT_TRUE(clear(*held)) << where << " on the hand of " << other;
          }
        }
        EXPECT_TRUE(clear(views->score->GetNode())) << where << " on the score";
        EXPECT_TRUE(clear(views->lastTrick->GetNode())) << where << " on the last trick";
        for (const auto& line : views->contractHistory->bubbles) {
          // Lines that are not showing keep their bounds, so they are passed over.
          EXPECT_TRUE(!line->GetNode().IsActiveSelf() || clear(line->GetNode())) << where << " on the contract";
        }
      }
    }
  }
}

TEST_F(Cards, OnANarrowTableTheLocalAnswerGivesWayToTheNextQuestion) {
  const PlayerPanelScript& local = *views->panels[0];
  // 1280x720 counts as wide and 1024x768 as narrow, so one table of each kind is tried.
  for (const auto [size, staysInSight] : {std::pair{PictureSize{1280, 720}, true}, {PictureSize{1024, 768}, false}}) {
    TheScreen().Resize(size);
    local.ShowBubble("Passe");
    views->contract->ShowTakeLet(kHeart + 1);
    RunFor(0.6s);
    EXPECT_EQ(local.bubble->GetNode().IsActiveSelf(), staysInSight) << size.width;
    // The question is closed so that the next size starts with the answer alone in sight.
    views->contract->HideCurrentPopup();
  }
}

TEST_F(Cards, TheTakeOrLetPanelOpensOnACardOutsideTheDeckWithNoSuitName) {
  auto& takeLet = *views->contract->contractZediviTakeLet;
  // The suit is read from the range of the number, not from the deck: kClub + 9 is 73, past the
  // last club but still below 80, so it is named. 80, 0 and -5 lie in no suit's range and leave
  // the name empty, and the panel must open all the same.
  for (const auto& [card, title] : {std::pair{kHeart + 1, "Take in hearts?"},
                                    {kClub + 9, "Take in clubs?"},
                                    {kClub + 16, "Take in ?"},
                                    {0, "Take in ?"},
                                    {-5, "Take in ?"}}) {
    SCOPED_TRACE(card);
    views->contract->ShowTakeLet(card);
    RunFor(0.6s);
    EXPECT_TRUE(takeLet.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(takeLet.title->GetText(), title);
    views->contract->HideCurrentPopup();
    RunFor(0.6s);
  }
  EXPECT_TRUE(WasLogged("No card has the number 0"));
}

// A number that is no card, dealt, turned or played, is logged and left out: the cards around it are dealt and played.
TEST_F(Cards, ACardOutsideTheDeckIsLeftOutOfTheHandAndTheTrick) {
  std::vector<int> dealt = kHand;
  dealt.insert(dealt.begin() + 2, kClub + 16);
  dealt.push_back(-3);
  Deal(dealt);
  ExpectHoldsReleased();
  // Ten numbers were dealt, with 80 in the middle and -3 at the end. The eight real cards around
  // them arrive.
  EXPECT_EQ(views->hands[0]->GetCardCount(), 8);
  Play(1, 0);
  Play(0, kHeart + 5);
  Play(2, 999);
  // Three plays were made, but 0 and 999 are no cards. Only the local player's card lies on the
  // table, which also takes the hand from 8 to 7.
  ASSERT_EQ(views->trick->GetCardCount(), 1);
  EXPECT_EQ(views->trick->GetCards().front()->CardId, kHeart + 5);
  EXPECT_EQ(views->hands[0]->GetCardCount(), 7);
  RunFor(1s);
  for (const int id : {kClub + 16, -3, 0, 999}) EXPECT_TRUE(WasLogged(fmt::format("No card has the number {}", id)));

  // A turned card outside the deck: the first cards are dealt, and none is turned.
  Deal(kHand, 77);
  ExpectHoldsReleased();
  // With a turned card asked for, only the first five of the eight cards go out, and the bad
  // number does not stop them.
  EXPECT_EQ(views->hands[0]->GetCardCount(), 5);
  EXPECT_EQ(views->trick->GetCardCount(), 0);
  EXPECT_TRUE(WasLogged("No card has the number 77"));
}

// A seat outside the table's four, as a server's player id may give: its card is left out of the trick, a trick that
// it wins leaves the table, and its take gives the turned card to no hand.
TEST_F(Cards, ASeatOutsideTheTableMovesNoCardToIt) {
  Deal(kHand);
  ExpectHoldsReleased();
  // These seats go straight to the trick, past the hands, so the trick itself has to turn them
  // away.
  for (const int seat : {-1, 4, -7}) views->trick->AddCard(kClub + 2, seat, false);
  EXPECT_EQ(views->trick->GetCardCount(), 0);
  Play(1, kClub + 2);
  Play(2, kClub + 3);
  // Two real cards lie on the table by now, so the return has something to move, although no seat
  // 6 can receive it.
  views->trickReturn->TrickWinningPlayer = 6;
  views->trickReturn->ReturnCardsToScoreIcon();
  RunFor(1s);
  EXPECT_EQ(views->trick->GetCardCount(), 0);
  // The card is back under the pool's node, not left hanging under the trick.
  EXPECT_EQ(views->pool->Card(kClub + 2).GetNode().Parent(), views->pool->GeneratedCards.Get());
  views->dealing->TrumpAcceptedPlayer = 5;
  views->dealing->TrumpAccepted();
  EXPECT_EQ(views->hands[0]->GetCardCount(), 8);
  // One line is expected for each bad seat: three from the trick, 6 from the winner and 5 from the
  // taker.
  for (const int seat : {-1, 4, -7, 6, 5}) EXPECT_TRUE(WasLogged(fmt::format("No seat is at {}", seat))) << seat;
}

TEST_F(Cards, EveryCardCanBeHitOnAnyScreenAndAfterAResize) {
  std::vector<int>& clicked = game.clicked;
  // The deal starts on a screen wider than those that follow, so cards in flight have to be led to
  // new places.
  TheScreen().Resize({2000, 720});
  Deal(kHand);
  RunFor(1.5s);

  // The first resize comes while the cards are flying.
  for (const PictureSize size : {PictureSize{1024, 768}, {800, 360}, {1280, 720}}) {
    TheScreen().Resize(size);
    ExpectHoldsReleased();
    views->hands[0]->SetPlayableCards(kHand);
    clicked.clear();
    const float avatarEdge = views->panels[0]->GetNode().WorldBounds().max.x;
    for (int id : kHand) {
      const Node& card = views->pool->Card(id).GetNode();
      // A point near the card's upper left corner. Cards overlap in the fan and later ones draw
      // over earlier ones, so a click at the centre could land on a neighbour.
      const Vec2 index = card.ToWorld({-52, 76});
      EXPECT_GT(card.ToWorld({-80, 0}).x, avatarEdge);
      EXPECT_LT(card.ToWorld({80, 0}).x, TheScreen().Size().x);
      player.Click(TheScreen().ToPixel(index));
    }
    // The clicks went out in the order of kHand, so equal lists mean that each one hit its own
    // card, once.
    EXPECT_EQ(clicked, kHand) << size.width;
  }

  views->hands[0]->SetPlayableCards({kHand[0]});
  EXPECT_TRUE(player.CanTap(fmt::format("card_{}", kHand[0])));
  EXPECT_FALSE(player.CanTap(fmt::format("card_{}", kHand[1])));
}

TEST_F(Cards, TheDealerTokenJumpsOnceAndThenOnlyStepsOn) {
  // Lets the token finish its move, then names the seat whose panel lies nearest to it. This
  // checks where the token is seen, not which seat it was told.
  const auto nearestSeat = [&] {
    RunFor(1s);
    return std::ranges::min(views->panels, {},
                            [&](const auto& panel) {
                              const Vec2 gap = panel->GetNode().WorldPosition() - views->dealer->token->WorldPosition();
                              return std::hypot(gap.x, gap.y);
                            })
        ->localSeatId;
  };
  views->dealer->Show();
  // The first seat may be any, here 3. After that each step goes to the next seat, and 3 is
  // followed by 0.
  for (int seat : {3, 0, 1}) {
    views->dealer->SetLocalSeatId(seat);
    EXPECT_EQ(nearestSeat(), seat);
  }
  views->dealer->SetLocalSeatId(3);
  // From 1 to 3 would skip seat 2, so the token logs an error and stays. Taking the error here
  // also keeps the fixture from failing the test at its end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("current:1 new:3")));
  EXPECT_EQ(nearestSeat(), 1);

  views->dealer->Hide();
  player.WaitGone("Token");
  // After a reset the token may jump once more: seat 3 is accepted now, though it was refused from
  // seat 1.
  views->dealer->Reset();
  views->dealer->Show();
  views->dealer->SetLocalSeatId(3);
  EXPECT_EQ(nearestSeat(), 3);
  EXPECT_TRUE(player.Sees("Token"));
}

/// At the time scales of a backlog too, where a whole move fits in one frame.
struct CardMachines : TableTest, testing::WithParamInterface<float> {
  // The base fixture is complete by now and the test's body has not begun, so each deal of the
  // test runs at this scale.
  CardMachines() { SetTimeScale(GetParam()); }

  void ExpectHandsOf(int count) {
    for (const auto& hand : views->hands) {
      // The faces are counted, and the others' hands hold backs.
      EXPECT_EQ(hand->GetCardCount(), hand->SeatId == 0 ? count : 0) << hand->SeatId;
      // The hand's own count and the nodes below it are checked apart, which catches a card that
      // is counted but hangs elsewhere, or one that was left behind.
      EXPECT_EQ(hand->CardObjectCount(), count) << hand->SeatId;
      EXPECT_EQ(hand->GetNode().ChildCount(), count) << hand->SeatId;
    }
  }
};

TEST_P(CardMachines, TheTakerGetsTheTurnedCardOnce) {
  for (int taker : {0, 3}) {
    // The local taker's turned card is the sixth of kHand, so it belongs to the final eight. For
    // seat 3 it is a card that kHand lacks.
    const int turned = taker == 0 ? kHand[5] : kClub + 1;
    Deal({kHand.begin(), kHand.begin() + 5}, turned);
    ExpectHoldsReleased();
    ExpectHandsOf(5);
    // 32 cards less four hands of five and the turned card leave 11.
    EXPECT_EQ(views->deck->GetCards(), 11);

    views->trick->Empty(taker != 0);
    views->hands[0]->UpdateSortCards();
    views->dealing->TrumpAcceptedPlayer = taker;
    views->dealing->TrumpAccepted();
    ExpectHoldsReleased();

    // When the local player takes, this list still contains the turned card that the hand already
    // holds. A hand of exactly eight afterwards shows that it was not added twice.
    views->dealing->CardsToDeal->FillCards({kHand.begin() + 5, kHand.end()});
    views->dealing->FinishDeal();
    ExpectHoldsReleased();
    ExpectHandsOf(8);
    // The taker needs two more cards and the other three seats need three each, which uses up the
    // 11.
    EXPECT_EQ(views->deck->GetCards(), 0);
  }
}

TEST_P(CardMachines, ADealThatNobodyTakesGoesBackToTheDeck) {
  for (bool coinche : {false, true}) {
    // A coinche deal hands out all eight cards with none turned. The other kind stops at five and
    // a turned card, which has to find its way back too.
    coinche ? Deal(kHand) : Deal({kHand.begin(), kHand.begin() + 5}, kClub + 1);
    ExpectHoldsReleased();
    views->returnToDeck->Coinche = coinche;
    views->returnToDeck->ReturnCardsToDeck();
    ExpectHoldsReleased();
    ExpectHandsOf(0);
    EXPECT_EQ(views->deck->GetCards(), DeckScript::kFullDeck);
  }
}

TEST_P(CardMachines, ATrickIsReadyAtItsFourthCardAndThenLeavesTheTable) {
  int readies = 0;
  views->trickLanded.Connect(owner, [&] { ++readies; });
  Deal(kHand);
  ExpectHoldsReleased();
  const int played[] = {kClub + 7, kClub + 1, kClub + 2, kClub + 3};
  for (int seat = 0; seat < game::kSeatCount; ++seat) {
    // Checked before each play, when the cards before it have landed: one, two or three cards must
    // not count as a full trick.
    EXPECT_EQ(readies, 0);
    Play(seat, played[seat]);
    ExpectHoldsReleased();
  }
  EXPECT_EQ(readies, 1);

  views->trickReturn->ReturnCardsToScoreIcon();
  ExpectHoldsReleased();
  // Each hand is down by the one card it played, and the four faces are no longer in sight.
  ExpectHandsOf(7);
  for (int id : played) EXPECT_FALSE(player.Sees(fmt::format("card_{}", id)));
}

TEST_F(TableTest, ATableThatEndsInTheMiddleOfADealHoldsNothing) {
  Deal(kHand);
  RunFor(0.5s);
  // Makes sure that cards are still on their way. If the deal were already over, the zero at the
  // end would prove nothing.
  ASSERT_GT(Holds(), 0);
  LoadScene();
  Frames(2);
  EXPECT_EQ(Holds(), 0);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, CardMachines, testing::Values(1.f, 100.f));

}  // namespace
}  // namespace zedivi::table
