/*
 * Drives the table's panels, popups, score, chips and bubbles through their scripts, with a
 * simulated player who reads and taps the result. Time moves only as a test asks, by RunFor for a
 * duration or by Frames for a count, so a test can look into the middle of an animation. Several
 * panels take a hold while they animate, and the tests check that the count of holds comes back to
 * zero however requests overlap. The widgets' events are connected with the fixture's owner and
 * mostly collected in lists, which show the order and number of calls as well as their values.
 */
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "foundation/components/safe_zone.h"
#include "foundation/config/config_asset.h"
#include "game/chat.h"
#include "protocol/messages/zedivi.h"
#include "table/bidding/contract_history.h"
#include "table/bidding/contract_panels.h"
#include "table/menu_buttons.h"
#include "table/popups/start_popup.h"
#include "table/setting_keys.h"
#include "table/table_test.h"
#include "ui/icons.h"

namespace zedivi::table {
namespace {

struct Panels : TableTest {
  // Shows a named seat and waits for the hold of its showing to be released, so the test's own
  // requests start from a count of zero. The panel still belongs to the views.
  PlayerPanelScript& Seated(int seat) {
    views->panels[seat]->SetName("Margot");
    views->panels[seat]->SetSeatId(seat);
    views->panels[seat]->Show();
    ExpectHoldsReleased();
    return *views->panels[seat];
  }
};

TEST_F(Panels, ASeatReleasesWhatItHoldsHoweverItsRequestsOverlap) {
  // S shows, H hides, R replaces, and a dot is a frame.
  for (const std::string_view requests : {"SS", "S.S", "HH", "H.H", "HS", "H.S", "SH", "RR", "HR", "RH", "SHS"}) {
    // At 100 a single frame covers a hundred times the usual time, so an animation can end within
    // the frame after it began.
    for (float scale : {1.f, 100.f}) {
      for (bool started : {false, true}) {
        SCOPED_TRACE(fmt::format("{} at {}, started: {}", requests, scale, started));
        SetTimeScale(scale);
        game.started = started;
        // The same panel serves every combination, so it is shown again here after a run that
        // ended hidden.
        PlayerPanelScript& panel = Seated(2);
        for (char request : requests) {
          if (request == 'S') panel.Show();
          if (request == 'H') panel.Hide();
          if (request == 'R') panel.HideAndShow();
          if (request == '.') Frames();
        }
        ExpectHoldsReleased();
        // An assertion, not an expectation: a hold left over would spoil the counts of all later
        // combinations.
        ASSERT_EQ(Holds(), 0);
        // The last request decides. "SH" ends hidden, while "HR" ends shown, as a replacement
        // hides and then shows.
        EXPECT_EQ(player.Sees("Margot"), requests.back() != 'H');
      }
    }
  }
}

TEST_F(Panels, AnInterruptedCountLosesNoPoints) {
  PlayerPanelScript& panel = Seated(0);
  // The flag asks for an animated count. After 0.2 seconds it is part of the way, and the plain 11
  // that follows must add to the full 20, not to the figure on display: 20 + 11 = 31.
  panel.AddScore(20, true);
  RunFor(0.2s);
  EXPECT_GT(panel.Points(), 0);
  EXPECT_LT(panel.Points(), 20);
  panel.AddScore(11, false);
  RunFor(0.8s);
  EXPECT_EQ(player.Read("Player0/Body/Points"), "31");

  panel.AddScore(30, true);
  RunFor(0.3s);
  // The reset drops both the 31 and the count of 30 still running, so only the 4 added afterwards
  // remains. The scale is checked because the interrupted animation must not leave the figures
  // enlarged.
  panel.ResetScore();
  panel.AddScore(4, false);
  RunFor(1s);
  EXPECT_EQ(panel.Points(), 4);
  EXPECT_EQ(panel.pointsGO->Scale().x, 1);
}

TEST_F(Panels, ATimerTicksItsLastThreeSecondsOnce) {
  PlayerPanelScript& panel = Seated(1);
  const size_t before = host.silentSpeaker.played.size();
  // Half of the ten seconds gives a completion of 0.5 and no tick yet. The next six seconds run
  // one second past the end, which would show a tick too many.
  panel.SetTimer(10);
  RunFor(5s);
  EXPECT_NEAR(panel.GetTimerCompletion(), 0.5, 0.02);
  EXPECT_EQ(host.silentSpeaker.played.size(), before);
  RunFor(6s);
  EXPECT_EQ(host.silentSpeaker.played.size(), before + 3);
  // A negative time switches the timer off, and the completion then reads -1 instead of a
  // fraction.
  panel.SetTimer(-1);
  EXPECT_EQ(panel.GetTimerCompletion(), -1);
}

TEST_F(Panels, OnlyTheOthersAreMasked) {
  // Both seats get the mask and the same name. Seat 0 keeps its own, and seat 2 shows the name of
  // its place.
  for (int seat : {0, 2}) Seated(seat).SetMasked(true);
  EXPECT_EQ(views->panels[0]->playerNameText->GetText(), "Margot");
  EXPECT_EQ(views->panels[2]->playerNameText->GetText(), "North");
}

TEST_F(Panels, TheMuteIconFollowsItsPlayerFromSeatToSeat) {
  auto& mutes = views->GetNode().Context().Resolve<game::IChatMuteService>();
  const auto muted = [&](int seat) { return views->panels[seat]->muteIcon->IsActiveSelf(); };
  // A mute belongs to a user id and not to a seat, so the icon has to be worked out again whenever
  // either of them changes.
  Seated(1).SetUserId("41");
  Seated(3).SetUserId("42");
  mutes.Mute("41", true);
  EXPECT_TRUE(muted(1));
  EXPECT_FALSE(muted(3));

  // The muted player changes seats, and another takes theirs.
  views->panels[3]->SetUserId("41");
  views->panels[1]->SetUserId("43");
  EXPECT_TRUE(muted(3));
  EXPECT_FALSE(muted(1));
  mutes.Mute("41", false);
  EXPECT_FALSE(muted(3));
  // An empty id stands for nobody, so muting it must not light the icon of a seat without a
  // player.
  views->panels[3]->SetUserId("");
  mutes.Mute("", true);
  EXPECT_FALSE(muted(3));
}

TEST_F(Panels, TheMutesEndWithTheScene) {
  Container& context = views->GetNode().Context();
  bool ended = false;
  // The subscription is kept in a variable so that it lasts until the scene goes. Its third
  // callback is the one for the stream's end.
  const Subscription heard = context.Resolve<IObservable<game::ChatMuteUpdate>>().Subscribe(
      [](const game::ChatMuteUpdate&) {}, {}, [&ended] { ended = true; });
  context.Resolve<game::IChatMuteService>().Mute("41", true);
  // Replaces the scene along with its context, so what follows reads nothing but the local flag.
  LoadScene([](Node&) {});
  EXPECT_TRUE(ended);
}

TEST_F(Panels, TheScoreReleasesItsHoldWhenShownWhileStillHiding) {
  for (bool expanded : {false, true}) {
    // From a show in the same frame as the hide to one long after it, with three points in
    // between.
    for (int frames : {0, 1, 5, 14, 60}) {
      SCOPED_TRACE(fmt::format("{} frames, expanded: {}", frames, expanded));
      views->score->Show();
      views->score->SetReduced(!expanded);
      ExpectHoldsReleased();
      // The hide takes a hold that the show cutting it short has to release; otherwise the count
      // would stay above zero.
      views->score->Hide();
      Frames(frames);
      views->score->Show();
      ExpectHoldsReleased();
      ASSERT_EQ(Holds(), 0);
      EXPECT_TRUE(player.Sees("Total0"));
    }
  }
}

TEST_F(Panels, TheDoublingPanelAsksWhatItsAnswerDoes) {
  const struct {
    bool surcoinche;
    const char *question, *answer;
  } cases[] = {{false, "Double their contract?", "Coinche"}, {true, "Redouble your contract?", "Surcoinche"}};
  // Each case checks the question, taps the answer that belongs to it, and makes sure that the
  // other answer cannot be tapped.
  for (const auto& [surcoinche, question, answer] : cases) {
    // Closes the panel of the case before; in the first case there is none.
    views->contract->HideCurrentPopup();
    views->contract->ShowCoincheSurcoinche(surcoinche);
    EXPECT_EQ(player.Read("Doubles/Title"), question);
    player.Tap(fmt::format("Doubles/Answers/{}", answer));
    EXPECT_FALSE(player.CanTap(fmt::format("Doubles/Answers/{}", surcoinche ? "Coinche" : "Surcoinche")));
  }
}

// Putting every panel away is silent, and the one shown is still put away later, with its event; the second round's
// panel tells its own showing and going.
TEST_F(Panels, ThePanelsPutAwayTogetherStillEndTheOneShown) {
  ContractScript& contract = *views->contract;
  std::vector<bool> hidden, trumpHidden;
  contract.ContractHidden.Connect(owner, [&](bool value) { hidden.push_back(value); });
  contract.contractZediviTrump->ContractHidden.Connect(owner, [&](bool value) { trumpHidden.push_back(value); });

  // A card's number is its suit's value plus its rank, so this turns up the heart of rank 1.
  contract.ShowZediviTrump(protocol::CardColor::ColorHeart->Value + 1);
  contract.HideAll();
  for (const Component* panel :
       std::initializer_list<const Component*>{&*contract.contractZediviTakeLet, &*contract.contractZediviTrump,
                                               &*contract.contractCoinche, &*contract.contractCoincheSurcoinche}) {
    EXPECT_FALSE(panel->GetNode().IsActiveSelf());
  }
  // The events carry true for hidden and false for shown. After HideAll the contract has told of
  // the showing alone, while the trump panel has told of both.
  EXPECT_EQ(hidden, std::vector{false});
  EXPECT_EQ(trumpHidden, (std::vector{false, true}));
  contract.HideCurrentPopup();
  // The second call finds nothing left to hide, so no further event may appear in the list.
  contract.HideCurrentPopup();
  EXPECT_EQ(hidden, (std::vector{false, true}));

  // A bid's button can be switched off, drawn over its neighbours and put back in its place.
  contract.ShowCoinche(false);
  // The bids go up from 80 by tens, so entry 2 is the button for 100.
  ContractPointScript& points = *contract.contractCoinche->pointsList[2];
  const int place = points.GetNode().SiblingIndex();
  // Half a second lets the panel finish appearing before its buttons are tried.
  RunFor(0.5s);
  // The bid chosen takes no tap until another one is.
  EXPECT_FALSE(player.CanTap("Bid80"));
  player.Tap("Bid90");
  EXPECT_FALSE(player.CanTap("Bid90"));
  EXPECT_TRUE(player.CanTap("Bid80"));
  // Each shows the face of its state alone, with its points.
  for (const auto& [bid, face] : {std::pair{"Bid90", "Selected"}, {"Bid80", "Selectable"}}) {
    for (const char* state : {"Selected", "Selectable", "Disabled"}) {
      EXPECT_EQ(player.Sees(fmt::format("{}/Faces/{}", bid, state)), state == std::string_view(face)) << bid << state;
    }
  }
  EXPECT_EQ(player.Read("Bid90/Faces/Selected/Label"), "90");
  EXPECT_TRUE(player.CanTap("Bid100"));
  // Being switched off is separate from being chosen: this bid could be tapped until now.
  points.ButtonEnabled(false);
  EXPECT_FALSE(player.CanTap("Bid100"));
  // The top is the last place among the siblings. The default is the place noted before the move,
  // so the row keeps its order.
  points.SiblingToTop();
  EXPECT_EQ(points.GetNode().SiblingIndex(), points.GetNode().Parent()->ChildCount() - 1);
  points.SiblingToDefault();
  EXPECT_EQ(points.GetNode().SiblingIndex(), place);
  // The lone pass, or the pass beside the coinche: either passes.
  int passes = 0;
  contract.contractCoinche->LetClicked.Connect(owner, [&] { ++passes; });
  EXPECT_FALSE(player.Sees("Bids/Answers/Pass"));
  player.Tap("Bids/Answers/PassAlone");
  contract.HideCurrentPopup();
  // The argument decides whether the coinche is offered, and with it which of the two pass buttons
  // is in use. Both raise the same event, hence the count of two at the end.
  contract.ShowCoinche(true);
  RunFor(0.5s);
  EXPECT_FALSE(player.Sees("Bids/Answers/PassAlone"));
  EXPECT_TRUE(player.CanTap("Bids/Answers/Coinche"));
  player.Tap("Bids/Answers/Pass");
  EXPECT_EQ(passes, 2);
}

// The room's mode decides which suits the bids offer and which bid a suit makes.
// A suit's button shows the sign of its suit alone: the bids' six in their order, and in the second round the three
// suits other than the turned card's, which the panel sends as it is tapped.
TEST_F(Panels, EachSuitsButtonShowsItsOwnSignAlone) {
  using protocol::CardColor;
  // Gives the places of all the signs that are switched on, so a button showing two signs or none
  // fails as clearly as one showing the wrong sign.
  const auto shown = [](const ContractBtnColorScript& button) {
    std::vector<size_t> signs;
    for (size_t k = 0; k < button.symbols.size(); ++k) {
      if (button.symbols[k]->GetNode().IsActiveSelf()) signs.push_back(k);
    }
    return signs;
  };
  ContractScript& contract = *views->contract;
  contract.ShowCoinche(false);
  for (size_t i = 0; i < contract.contractCoinche->contractBtnColor.size(); ++i) {
    EXPECT_EQ(shown(*contract.contractCoinche->contractBtnColor[i]->GetNode().Get<ContractBtnColorScript>()),
              std::vector{i});
  }
  contract.HideCurrentPopup();
  std::vector<int> named;
  contract.contractZediviTrump->ColorClicked.Connect(owner, [&](int value) { named.push_back(value); });
  // Turns up a diamond, so sign 2 is the one that must be missing below.
  contract.ShowZediviTrump(CardColor::ColorDiamond->Value + 3);
  std::vector<std::vector<size_t>> signs;
  for (const auto& button : contract.contractZediviTrump->colorBtns) signs.push_back(shown(*button));
  EXPECT_EQ(signs, (std::vector<std::vector<size_t>>{{0}, {1}, {3}}));
  RunFor(0.5s);
  // The button is named by its place in the row, not by its suit: Suit2 is the third button, shows
  // sign 3 and sends the club's value.
  player.Tap("ChooseTrump/Suits/Suit2");
  EXPECT_EQ(named, std::vector{CardColor::ColorClub->Value});
  EXPECT_TRUE(contract.contractZediviTrump->colorBtns[0]->symbols[0]->GetSprite());
}

TEST_F(Panels, TheAllTrumpModeOffersItsTwoSuitsAndBidsInItsOwnWay) {
  ContractCoincheScript& bids = *views->contract->contractCoinche;
  // The context hands out the interface, and the cast reaches the subject behind it so that the
  // test can send the mode itself. A reference cast throws if something else is bound there.
  auto& mode = dynamic_cast<SubjectStream<bool, game::IAllTrumpNoTrumpModeActivatedStream>&>(
      views->GetNode().Context().Resolve<game::IAllTrumpNoTrumpModeActivatedStream>());
  std::vector<std::pair<bool, int>> bid;
  // Both events go into one list, with a flag for the one that was raised, so the last entry tells
  // how the bid was sent as well as its suit.
  bids.ContractSelected.Connect(owner,
                                [&](const protocol::CardColor* color, int) { bid.emplace_back(false, color->Value); });
  bids.ContractAllTrumpNoTrumpSelected.Connect(
      owner, [&](const protocol::CardColor* color, int) { bid.emplace_back(true, color->Value); });
  views->contract->ShowCoinche(false);
  for (const bool on : {true, false}) {
    // The panel stays open while the mode changes, so its two extra suits have to come and go in
    // place.
    mode.OnNext(on);
    RunFor(0.5s);
    EXPECT_EQ(player.CanTap("Bids/Suits/Suit4"), on);
    EXPECT_EQ(player.CanTap("Bids/Suits/Suit5"), on);
    player.Tap("Bids/Suits/Suit0");
    EXPECT_EQ(bid.back(), std::pair(on, protocol::CardColor::ColorSpade->Value));
  }
}

TEST_F(Panels, TheScoreKeepsTheLatestRoundsAndTheWholeTotal) {
  views->score->SetMax(1000);
  views->score->Show();
  player.Tap("Score");
  RunFor(0.5s);
  const auto& rows = views->score->ScoreList->rows;
  // One round more than there are rows pushes the first round off the list.
  const int rounds = static_cast<int>(rows.size()) + 1;
  // The second team scores the round's own number, which tells the rows apart: the first row must
  // then hold round 2. The totals still count every round. With four rows, for example, five
  // rounds would make 50 and 1 + 2 + 3 + 4 + 5 = 15.
  for (int round = 1; round <= rounds; ++round) views->score->AddRoundScore({10, round});
  EXPECT_EQ(rows.front()->GetScore()[1], 2);
  EXPECT_EQ(rows.back()->GetScore()[1], rounds);
  EXPECT_EQ(player.Read("Total0"), fmt::format("{}/1000", 10 * rounds));
  EXPECT_EQ(views->score->GetTotalScores(), (game::TeamScores{10 * rounds, rounds * (rounds + 1) / 2}));
  // Clears the rounds and the totals but keeps the maximum, which is why the text still ends in
  // 1000.
  views->score->Clean();
  EXPECT_EQ(player.Read("Total0"), "0/1000");
  EXPECT_EQ(views->score->GetTotalScores(), (game::TeamScores{0, 0}));
  EXPECT_EQ(rows.front()->texts[0]->GetText(), "");
}

TEST_F(Panels, TheLastTrickChangesOnceTheOldOneHasFaded) {
  const auto show = [&](int suit, int winner) {
    std::vector<Ref<CardScript>> cards;
    for (int rank = 1; rank <= 4; ++rank) cards.push_back(views->pool->Card(suit + rank));
    // The list gives the seat of each card in turn, and the winner is a seat too. Winner 2 is
    // therefore marked in slot 1, winner 0 in slot 3 and winner 1 in slot 0.
    views->lastTrick->SetLastTrick(cards, {1, 2, 3, 0}, winner);
  };
  const auto wins = [&](int slot) { return views->lastTrick->Slots[slot]->winBackground->GetNode().IsActiveSelf(); };
  show(16, 2);
  RunFor(1s);
  show(32, 0);
  // The old trick is still fading, so its winner's mark must still be the one in view.
  EXPECT_TRUE(wins(1));
  RunFor(1s);
  EXPECT_FALSE(wins(1));
  EXPECT_TRUE(wins(3));

  // Put away at the round's end, it shows the next trick at once.
  int hidden = 0, shownAtOnce = 0;
  views->lastTrick->OnHide.Connect(owner, [&] { ++hidden; });
  views->lastTrick->OnShow.Connect(owner, [&] { ++shownAtOnce; });
  views->lastTrick->Hide();
  EXPECT_EQ(hidden, 1);
  // With nothing on display there is no fade to wait for: the event and the mark are both there
  // before any time has passed.
  show(48, 1);
  EXPECT_EQ(shownAtOnce, 1);
  EXPECT_TRUE(wins(0));
}

// A bubble's time-out counts from the end of its fade-in; a new line stops a fade-out at once.
TEST_F(Panels, ABubbleStaysItsWholeTimeOutAfterFadingInAndAnotherLineStopsItsFade) {
  using Bubble = ContractHistoryBubbleScript;
  Bubble& bubble = *Seated(1).bubble;
  const auto alpha = [&] { return bubble.canvasGroup->Alpha(); };
  bubble.Show(1, "Merci", Bubble::kNoColor, 2s, false);
  EXPECT_EQ(alpha(), 0);
  RunFor(Bubble::ShowDuration / 2);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  // The extra 0.05 seconds steps clear of the fade's last frame, and it already counts towards the
  // time-out.
  RunFor(Bubble::ShowDuration / 2 + 0.05s);
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(bubble.GetNode().Scale(), (Vec2{1, 1}));
  // Now 0.05 + 1.9 = 1.95 seconds of the two have gone, so the bubble must still be in full sight.
  // The next wait uses up the last 0.05 and then half of the fade-out.
  RunFor(2s - 0.1s);
  EXPECT_EQ(alpha(), 1);
  RunFor(Bubble::HideDuration / 2 + 0.05s);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  RunFor(Bubble::HideDuration / 2 + 0.05s);
  EXPECT_FALSE(bubble.GetNode().IsActiveSelf());

  // Without its animation a hidden bubble is in full sight at once, and times out from there.
  bubble.Show(1, "Merci", Bubble::kNoColor, 2s, false, false);
  EXPECT_EQ(alpha(), 1);
  RunFor(2s + Bubble::HideDuration / 2);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  // Arrives in the middle of the fade-out. Waiting a whole fade longer shows that the old one was
  // stopped and cannot hide the new line.
  bubble.Show(1, "Bravo", Bubble::kNoColor, Bubble::kForever, false, false);
  EXPECT_EQ(alpha(), 1);
  RunFor(Bubble::HideDuration);
  EXPECT_TRUE(bubble.GetNode().IsActiveSelf());
  EXPECT_EQ(alpha(), 1);

  // With it, the fade-out is dropped and the line fades in anew.
  bubble.Show(1, "Merci", Bubble::kNoColor, 0s, false);
  RunFor(Bubble::ShowDuration + Bubble::HideDuration / 2);
  const float fading = alpha();
  EXPECT_LT(fading, 1);
  bubble.Show(1, "Bravo", Bubble::kNoColor, Bubble::kForever, false);
  EXPECT_EQ(alpha(), 0);
  RunFor(3s);
  EXPECT_TRUE(bubble.GetNode().IsActiveSelf());
  EXPECT_EQ(alpha(), 1);
}

// Once the history is full each answer moves the others up a line, and each line fades in again where it lands.
TEST_F(Panels, TheAuctionsLinesFadeInAgainAsTheyMoveUp) {
  ContractHistoryScript& auction = *views->contractHistory;
  // Four answers fill the four lines, 80 to 83; the fifth pushes the first one out.
  for (int answer = 0; answer < 4; ++answer) auction.ShowHistoryElement(1, fmt::format("Seat 1 : {}", 80 + answer));
  RunFor(1s);
  auction.ShowHistoryElement(1, "Seat 1 : 100");
  // A few frames in, all the lines must be active but not yet opaque, including those that only
  // moved up.
  Frames(3);
  for (const auto& line : auction.bubbles) {
    EXPECT_TRUE(line->GetNode().IsActiveSelf());
    EXPECT_LT(line->canvasGroup->Alpha(), 1) << line->txt->GetText();
  }
  RunFor(ContractHistoryBubbleScript::ShowDuration + 0.1s);
  std::vector<std::string> shown;
  for (const auto& line : auction.bubbles) {
    EXPECT_EQ(line->canvasGroup->Alpha(), 1) << line->txt->GetText();
    shown.push_back(line->txt->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("Seat 1 : 81", "Seat 1 : 82", "Seat 1 : 83", "Seat 1 : 100"));
}

// The contract is written again for a seat that changes hands, in the variants that the table knows.
TEST_F(Panels, TheContractIsWrittenAgainWhenItsSeatChangesHands) {
  ContractHistoryScript& auction = *views->contractHistory;
  // The cast gives both entries one type, which the braced list needs.
  for (const protocol::GameType* variant : {protocol::GameType::ZediviCoinche, (const protocol::GameType*)nullptr}) {
    SCOPED_TRACE(variant ? variant->Name : "none");
    game.variant = variant;
    auction.ShowFinalCoincheContract(1, 110, protocol::CardColor::ColorHeart->Value, true, false);
    ContractHistoryBubbleScript& line = *auction.bubbles[0];
    // Hidden first, so that seeing the line again proves it was written anew.
    line.Hide();
    // The contract is seat 1's, so a change at seat 3 must leave the line hidden.
    auction.PlayerReplacedHandler(3);
    EXPECT_FALSE(line.GetNode().IsActiveSelf());
    auction.PlayerReplacedHandler(1);
    EXPECT_EQ(line.GetNode().IsActiveSelf(), variant != nullptr);
    if (variant)
      EXPECT_EQ(line.txt->GetText(),
                Localize("INGAME_CONTRACT_HISTORY_LINE", {{"%TEXT%", "110 C"}, {"%PLAYER%", "Seat 1"}}));
  }
  // Exactly one error is expected, so among the calls made without a variant just one may
  // complain. Taking the errors here also accounts for them.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Incorrect variant : none")));
  // Without a controller the lines name nobody.
  auction.gameLogic = {};
  auction.Reset();
  auction.ShowContract(1, 90, protocol::CardColor::ColorHeart->Value);
  EXPECT_EQ(auction.bubbles[0]->txt->GetText(),
            Localize("INGAME_CONTRACT_HISTORY_LINE", {{"%TEXT%", "90"}, {"%PLAYER%", ""}}));
}

TEST_F(Panels, WhileTheTableWaitsForPlayersItsPointsLightInTurnAgainAndAgain) {
  StartGamePopupScript& popup = *views->startPopup;
  popup.GetNode().SetActive(true);
  // Puts the popup in its waiting state, in which the points light up.
  popup.Deactivate();
  Node& points = *popup.waitPoints[0];
  const auto lit = [&] {
    int count = 0;
    // A point counts as lit once it is past half its size, so the growing and shrinking in between
    // do not blur the count.
    for (const char* point : {"Point1", "Point2", "Point3"}) count += points.Find(point)->Scale().x > 0.5f ? 1 : 0;
    return count;
  };
  std::vector<int> seen;
  for (int step = 0; step < 60; ++step) {
    RunFor(0.05s);
    // Records changes only. Sixty steps of 0.05 seconds make three seconds, which cover two full
    // rounds of 0, 1, 2, 3 and the start of a third.
    if (seen.empty() || seen.back() != lit()) seen.push_back(lit());
  }
  EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3, 0, 1, 2, 3, 0, 1));
  popup.StartCountdown(3);
  EXPECT_FALSE(points.IsActiveInHierarchy());
  // The animation must not bring the points back while the countdown is running.
  RunFor(1s);
  EXPECT_FALSE(points.IsActiveInHierarchy());
}

// The home button's frame swells under the pointer, sinks while pressed and stays still when switched off, whichever
// state came before; of several states in one frame, the last holds.
TEST_F(Panels, TheHomeButtonsGraphFollowsEachStateOfTheButton) {
  views->buttons->HomeSetTrue();
  Button& button = *views->buttons->homeButton->button;
  // It is the button's parent that changes size, so the scale is read there.
  const Node& frame = *button.GetNode().Parent();
  const auto scale = [&] {
    // Long enough for the frame to reach the size of its state.
    RunFor(0.3s);
    return frame.Scale().x;
  };
  // As the pointer would.
  IPressHandler& press = button;
  IHoverHandler& hover = button;
  const auto enter = [&] { hover.OnPointerEnter({}); };
  const auto exit = [&] { hover.OnPointerExit({}); };
  const auto down = [&] { press.OnPointerDown({}); };
  const auto up = [&] { press.OnPointerUp({}); };
  const auto off = [&] { button.SetInteractable(false); };
  const auto on = [&] { button.SetInteractable(true); };
  const struct {
    const char* name;
    std::vector<std::function<void()>> steps;
    float scale;
  } cases[] = {
      {"hovered", {enter}, 1.06f},
      {"pressed", {enter, down}, 0.96f},
      {"released", {enter, down, up}, 1.06f},
      {"left", {enter, exit}, 1},
      {"switched off while pressed", {enter, down, off}, 1},
      {"switched on again", {enter, off, on}, 1.06f},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    float last = 0;
    for (const auto& step : each.steps) {
      step();
      // Each step settles before the next one, so the last value belongs to the last state and not
      // to a mix.
      last = scale();
    }
    EXPECT_NEAR(last, each.scale, 1e-3f);
    // In one frame: the last state is the one shown.
    exit();
    up();
    on();
    enter();
    down();
    up();
    EXPECT_NEAR(scale(), 1.06f, 1e-3f) << "hovered after a press and a release";
    exit();
    EXPECT_NEAR(scale(), 1, 1e-3f) << "back to normal";
  }
}

TEST_F(Panels, ChipsAreCountedToTheirExactAmount) {
  views->topMenu->Show();
  views->topMenu->SetChipsAmount(1000);
  // Adds to the present amount, whereas AnimateChipsAmount below names the amount to reach.
  views->topMenu->AnimateAddChips(500);
  RunFor(0.1s);
  EXPECT_GT(views->topMenu->GetChipsAmount(), 1000);
  EXPECT_LT(views->topMenu->GetChipsAmount(), 1500);
  RunFor(1.5s);
  EXPECT_EQ(player.Read("TopMenu"), "1,500");
  views->topMenu->AnimateChipsAmount(40);
  RunFor(1.6s);
  EXPECT_EQ(player.Read("TopMenu"), "40");

  // An amount set during a count is shown, and the count goes on from it to the same target.
  views->topMenu->AnimateChipsAmount(1040);
  RunFor(0.5s);
  // Lands in the middle of the count from 40 to 1040. The count then comes down from 5000 in the
  // time it had left: 0.5 + 0.1 + 1 seconds is as long as an undisturbed one is given above.
  views->topMenu->SetChipsAmount(5000);
  RunFor(0.1s);
  const int after = views->topMenu->GetChipsAmount();
  EXPECT_LT(after, 5000);
  EXPECT_GT(after, 1040);
  RunFor(1s);
  EXPECT_EQ(player.Read("TopMenu"), "1,040");
}

// The game's controller marks the seat and calls the replacement; the panel keeps who sat there, and gives the seat
// back to them whatever it showed meanwhile.
TEST_F(Panels, AComputerStandsInUnderThePlayersMarkedNameAndGivesTheSeatBackToItsLastPlayer) {
  PlayerPanelScript& panel = Seated(1);
  std::vector<int> replaced;
  panel.OnPlayerReplaced.Connect(owner, [&](int seat) { replaced.push_back(seat); });
  // The mark is a prefix from the configuration, so the test does not depend on its wording.
  const std::string marked = MainConfig().GetString(kDisconnectedNamePrependKey) + "Margot";
  // The mark comes before the replacement, since the name shown after it must carry the mark. The
  // last player's name is kept without it.
  panel.SetPlayerDisconnected(true);
  panel.ReplacePlayerByNPC();
  EXPECT_EQ(Holds(), 1);
  ExpectHoldsReleased();
  EXPECT_TRUE(player.Sees(marked));
  EXPECT_EQ(panel.LastPlayerName(), "Margot");

  // The computer's own name and id are what the seat must forget when its player returns.
  panel.SetName("Robot");
  panel.SetNpcId("3");
  panel.SetPlayerDisconnected(false);
  panel.ReplaceNpcByPlayer();
  EXPECT_EQ(Holds(), 1);
  ExpectHoldsReleased();
  EXPECT_TRUE(player.Sees("Margot"));
  EXPECT_FALSE(player.Sees(marked));
  EXPECT_EQ(panel.NpcId(), "");
  // The event is raised once in each direction, with the seat's number.
  EXPECT_THAT(replaced, testing::ElementsAre(1, 1));
}

TEST_F(Panels, AComputerPlayersIdThatIsNoNumberOrUnknownShowsTheDefaultPortrait) {
  PlayerPanelScript& panel = Seated(1);
  std::vector<Sprite> shown;
  // The cast picks this one stream's Subscribe and listens to the portraits that the panel sends
  // out.
  static_cast<const game::ILocalPlayerSeatAndAvatarStream&>(panel).Subscribe(
      owner, [&](const game::ILocalPlayerSeatAndAvatar& avatar) { shown.push_back(avatar.Avatar()->Avatar); });
  // A portrait loads on a later frame, and a new id replaces a load still running.
  for (const char* id : {"3", "abc", "99", ""}) {
    panel.SetNpcId(id);
    RunFor(0.1s);
  }
  const Sprite portrait = LoadSprite("avatars/default");
  // Four ids but three portraits: the empty id sends none. The size is asserted because the
  // entries are read by index below.
  ASSERT_THAT(shown, testing::SizeIs(3));
  EXPECT_NE(shown[0], portrait);
  EXPECT_EQ(shown[1], portrait);
  EXPECT_EQ(shown[2], portrait);
  EXPECT_TRUE(WasLogged("The computer player's id \"abc\" is no number"));
}

TEST_F(Panels, TheJackpotGoesEachFrameAPartOfTheWayLeftAndACancelLeavesItWhereItIs) {
  ScorePanelScript& score = *views->score;
  // The digits are stored with the units first, so each figure goes in front of those before it:
  // 1, 2, 3 reads as 321.
  const auto shown = [&] {
    std::string figures;
    for (const auto& digit : score.JackpotDigits) {
      if (digit->GetNode().IsActiveSelf()) figures.insert(0, digit->text->GetText());
    }
    return std::stoi(figures);
  };
  // After a rest the count still takes its first frame's share only.
  host.Advance(5s);
  application->RunFrame(5s);
  score.SetJackpot(0);
  // The share of the way left grows with each frame, 1/90, then 2/90, then 3/90, so the count
  // starts gently and speeds up.
  score.InterpoJackpotTo(100);
  std::vector<int> steps;
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    steps.push_back(shown());
  }
  // 100 x 1/90, then 2 + 98 x 2/90, then 5 + 95 x 3/90, each rounded up.
  EXPECT_THAT(steps, testing::ElementsAre(2, 5, 9));
  RunFor(ScorePanelScript::ChipsAnimationTime);
  EXPECT_EQ(shown(), 100);

  score.InterpoJackpotTo(40);
  Frames(2);
  // Going down, each step is rounded up: 100 - 60 / 90 stays 100, the next is 99.
  EXPECT_EQ(shown(), 99);
  score.InterpoJackpotTo(40);
  Frames();
  // Stops the count for good: two seconds later the figure is the same, short of its target. A new
  // call still takes it to the end.
  score.CancelInterpoJackpot();
  const int stopped = shown();
  RunFor(2s);
  EXPECT_EQ(shown(), stopped);
  EXPECT_GT(stopped, 40);
  score.InterpoJackpotTo(40);
  RunFor(ScorePanelScript::ChipsAnimationTime + 0.1s);
  EXPECT_EQ(shown(), 40);
}

TEST_F(Panels, TheOpenScoreTradesItsPlaceWithTheOneInFrontAndGoesBackAsItIsReduced) {
  ScorePanelScript& score = *views->score;
  Node& parent = *score.GetNode().Parent();
  const int home = score.GetNode().SiblingIndex(), front = score.HomeTransform->SiblingIndex();
  ASSERT_LT(home, front);
  EXPECT_EQ(front, parent.ChildCount() - 1);
  // The siblings' names in order, to compare once the score has been opened and reduced.
  std::vector<std::string> order;
  for (int i = 0; i < parent.ChildCount(); ++i) order.push_back(parent.Child(i).Name());

  score.Show();
  ExpectHoldsReleased();
  std::vector<int> inFrontWhenExpanded;
  // Notes the place at the moment of the event, which shows that the trade is done before
  // listeners hear of the opening.
  score.Reduced.Connect(owner, [&](bool reduced) {
    if (!reduced) inFrontWhenExpanded.push_back(score.GetNode().SiblingIndex());
  });
  score.SetReduced(false);
  EXPECT_THAT(inFrontWhenExpanded, testing::ElementsAre(front));
  // The one that was in front takes the score's old place, so the two trade and the others keep
  // theirs.
  EXPECT_EQ(score.HomeTransform->SiblingIndex(), home);
  RunFor(1s);
  score.SetReduced(true);
  RunFor(1s);
  // Entering the reduced state sends it back: every sibling is where it was.
  EXPECT_EQ(score.GetNode().SiblingIndex(), home);
  for (int i = 0; i < parent.ChildCount(); ++i) EXPECT_EQ(parent.Child(i).Name(), order[i]) << i;
}

TEST_F(Panels, StakesFlyToTheJackpotUnlessTheFlightIsReset) {
  PlayerPanelScript& panel = Seated(3);
  panel.SetBet(true, 1500);
  const Vec2 home = panel.betGO->AnchoredPosition();
  int completed = 0;
  views->bets->EComplete.Connect(owner, [&] { ++completed; });

  views->bets->RunTask();
  RunFor(0.2s);
  EXPECT_NE(panel.betGO->AnchoredPosition(), home);
  // Cuts the flight short: the stake goes back to its seat, and the end of the flight is not
  // announced even after the time it would have taken.
  views->bets->Reset();
  RunFor(1s);
  EXPECT_EQ(panel.betGO->AnchoredPosition(), home);
  EXPECT_EQ(completed, 0);

  views->bets->RunTask();
  RunFor(1s);
  EXPECT_EQ(completed, 1);
  // Once the flight is complete the stake is gone from sight.
  EXPECT_FALSE(player.Sees("1,500"));
}

TEST_F(Panels, TheJackpotShowsOneFigureInEachDigitWithTheChipBeforeTheHighest) {
  ScorePanelScript& score = *views->score;
  // Written with the units first and a "_" for each digit switched off, so 4000 reads "0004__".
  const auto shown = [&] {
    std::string figures;
    for (const auto& digit : score.JackpotDigits) {
      figures += digit->GetNode().IsActiveSelf() ? digit->text->GetText() : "_";
    }
    return figures;
  };
  const auto x = [](const Node& node) { return node.AnchoredPosition().x; };
  score.SetJackpot(4000);
  EXPECT_EQ(shown(), "0004__");
  // The chip takes the place of the first unused digit. Four figures fill places 0 to 3, which
  // leaves place 4.
  EXPECT_EQ(x(*score.jackpotIcon), x(score.JackpotDigits[4]->GetNode()));
  score.SetJackpot(123456);
  EXPECT_EQ(shown(), "654321");
  // With all six digits in use there is no free place to borrow, so the chip has a fixed one.
  EXPECT_EQ(x(*score.jackpotIcon), -6);
  score.SetJackpot(0);
  // Zero still shows one figure, with the chip in the next place.
  EXPECT_EQ(shown(), "0_____");
  EXPECT_EQ(x(*score.jackpotIcon), x(score.JackpotDigits[1]->GetNode()));
  // The figures read from left to right.
  EXPECT_LT(x(score.JackpotDigits[1]->GetNode()), x(score.JackpotDigits[0]->GetNode()));
}

TEST_F(Panels, StakesFlyToTheJackpotFastAtFirst) {
  PlayerPanelScript& panel = Seated(1);
  panel.SetBet(true, 100);
  // Both points are in world space, as the stake and its target need not share a parent. The start
  // is copied before the flight moves it.
  const Vec2 from = panel.betGO->WorldPosition(), to = views->bets->target->WorldPosition();
  views->bets->RunTask();
  RunFor(views->bets->AnimationTime / 2);
  // A quadratic ease-out covers three quarters of the way in half the time.
  EXPECT_NEAR((panel.betGO->WorldPosition() - from).Length() / (to - from).Length(), 0.75, 0.05);
}

// The table reads the safe area from the scene's provider, as the lobby does.
TEST_F(Panels, TheTableKeepsItsContentInTheSafeAreaAndItsBandsAroundIt) {
  // The insets become shares of the screen: 64 / 1280 = 0.05 on the left and 72 / 720 = 0.1 at the
  // bottom. The top and the right have none, so their bands shrink to the edge itself.
  TheScreen().Resize({1280, 720}, {.left = 64, .bottom = 72});
  Frames(2);
  Node& table = views->GetNode();
  ASSERT_NE(table.Get<SafeZoneMarginsScript>(), nullptr);
  EXPECT_FALSE(table.Get<SafeZoneMarginsScript>()->noContainerVersion);
  EXPECT_EQ(table.Find("SafeArea")->GetPlacement().anchorMin, (Vec2{0.05f, 0.1f}));
  EXPECT_EQ(table.Find("BottomMargin")->GetPlacement().anchorMax, (Vec2{1, 0.1f}));
  EXPECT_EQ(table.Find("LeftMargin")->GetPlacement().anchorMax, (Vec2{0.05f, 1}));
  EXPECT_EQ(table.Find("TopMargin")->GetPlacement().anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(table.Find("RightMargin")->GetPlacement().anchorMin, (Vec2{1, 0}));
  TheScreen().Resize({1280, 720});
}

TEST_F(Panels, MissedMessagesAreCountedUpToNinetyNine) {
  views->buttons->ChatSetTrue();
  EXPECT_FALSE(player.Sees("Missed"));
  // The two sides of the limit: 99 is written out, and from 100 the figure stays at 99 with a
  // plus.
  for (const auto& [count, shown] : {std::pair{99, "99"}, {100, "99+"}}) {
    views->buttons->SetMissedChatMessage(count);
    EXPECT_EQ(player.Read("Missed"), shown);
  }
}

TEST_F(Panels, EachBacklogIsVeiledUntilItIsCaughtUp) {
  MainConfig().SetFloat("InGameAnimationTimeMaxValue", 10);
  auto& messenger = net::GameMessenger();
  messenger.SetCanDequeue(0);
  const auto queue = [&](int count) {
    while (count-- > 0) messenger.QueuedMessages().push_back(protocol::MakeMessage<protocol::NewRoundNotification>());
  };
  const auto drain = [&](int framesApart) {
    // Goes on until the queue is empty, so it relies on each check to take something off. With 0
    // frames apart the whole backlog goes within a single frame.
    for (; !messenger.QueuedMessages().empty(); Frames(framesApart)) messenger.CheckMessages();
  };
  // The next backlog comes at once, while the veil is fading, or after it has gone.
  for (int pause : {0, 4, 60}) {
    queue(8);
    drain(pause == 0 ? 0 : 1);
    Frames(pause);
    queue(8);
    // A single check, after which the veil must be up and stay up while messages are left waiting.
    messenger.CheckMessages();
    Frames(90);
    EXPECT_TRUE(player.Sees("Resync")) << pause;
    drain(1);
    Frames(60);
    EXPECT_FALSE(player.Sees("Resync")) << pause;
  }
  // As long as the computer players' answers that pile up during a deal take to catch up.
  queue(8);
  for (int frame = 0; frame < 48; ++frame, Frames(1)) {
    // Checks at frames 0, 16 and 32 alone, so the queue stays behind for all 48 frames, yet this
    // is too short for the veil to appear.
    if (frame % 16 == 0) messenger.CheckMessages();
    EXPECT_FALSE(player.Sees("Resync")) << frame;
  }
  drain(1);
}

}  // namespace
}  // namespace zedivi::table
