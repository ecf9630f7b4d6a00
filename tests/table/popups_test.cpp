/*
 * Drives the table's end-of-round, end-of-game and start popups, and the chips' flight, by calling
 * their scripts directly and checking what then shows. Checks go two ways: through the player, who
 * reads, sees and taps by name or text, and through the scripts' own nodes, colours and sprites.
 * Time passes by RunFor, Frames and the player's waits, so a check placed between two of them
 * looks at one moment of an animation or a countdown. Room settings and MainConfig values are
 * shared state that must be set before the popup is shown, and each test that turns OnlineMode on
 * turns it off at its end. Most tests show the same popup several times, so they also check that
 * one showing leaves nothing behind in the next.
 */
#include "engine/di/container.h"
#include "game/room_config.h"
#include "table/popups/chips_flight.h"
#include "table/popups/game_over_popup.h"
#include "table/popups/round_popup.h"
#include "table/popups/start_panel.h"
#include "table/popups/start_popup.h"
#include "table/table_test.h"

namespace zedivi::table {
namespace {

using Popups = TableTest;

constexpr int kZedivi = protocol::GameType::VariantIdZediviClassic;

// The verdict, its banner, its picture and the pointer's colour follow who took and how the round ended.
TEST_F(Popups, ARoundsVerdictFollowsWhoTookAndHowItEnded) {
  EndPopupScript& popup = *views->roundPopup;
  using Field = Ref<Node> EndPopupScript::*;
  // The icon and banner are pointers to members, so a row can name a field of the popup without
  // holding the popup itself.
  struct Case {
    bool took, won, capot;
    int score;
    const char *where, *verdict;
    Field icon;
    Color arrow;
    Sprite EndPopupScript::* banner;
  };
  using P = EndPopupScript;
  const Color us = ui::theme::kUs, them = ui::theme::kThem, gold = ui::theme::kGold;
  // The first two rows differ only in score: 109 gives "Contract made" and 110 "A great round!",
  // which pins the border between the two. The third and fourth share 252 points and a capot, but
  // only the side that took gets the "Capot" text and the gold pointer.
  for (const auto& [took, won, capot, score, where, verdict, icon, arrow, banner] :
       {Case{true, true, false, 109, "Verdict", "Contract made", &P::iconRoundWin, us, &P::backSpriteRoundWon},
        {true, true, false, 110, "Verdict", "A great round!", &P::iconRoundWin, us, &P::backSpriteRoundWon},
        {true, true, true, 252, "Capot", "Capot!", &P::iconRoundWinCapot, gold, &P::backSpriteGameWon},
        {false, true, true, 252, "Verdict", "You took them down!", &P::iconRoundWin, us, &P::backSpriteRoundWon},
        {true, false, false, 162, "Verdict", "Round lost", &P::iconRoundLost, them, &P::backSpriteLost},
        {false, false, true, 252, "Verdict", "Not a single trick…", &P::iconRoundLost, them, &P::backSpriteLost}}) {
    SCOPED_TRACE(verdict);
    popup.ShowRoundOver(took, won, capot, "Margot", score);
    EXPECT_EQ(player.Read(where), verdict);
    // All three flags are needed: in the fourth row won and capot are true but took is false, so
    // the words stand in "Verdict" and "Capot" stays hidden.
    EXPECT_EQ(player.Sees("Capot"), capot && took && won);
    EXPECT_EQ(popup.midBotArrow->GetColor(), arrow);
    EXPECT_EQ(popup.backTop->GetSprite(), popup.*banner);
    // Walks all five pictures, not just the expected one, so a picture left on by the row before
    // fails here.
    for (const Field each :
         {&P::iconRoundWinCapot, &P::iconGameWin, &P::iconGameLost, &P::iconRoundWin, &P::iconRoundLost}) {
      EXPECT_EQ((popup.*each)->IsActiveSelf(), each == icon);
    }
    EXPECT_TRUE(player.Sees("RoundScore"));
  }
  // The game's end in the plain form: its own picture and the gold pointer; the score alone under the banner.
  popup.ShowGameOver(true, EndPopupScript::EndType::Score, 520, 310, 180, -1);
  EXPECT_TRUE(popup.iconGameWin->IsActiveSelf());
  EXPECT_FALSE(popup.iconRoundWin->IsActiveSelf());
  EXPECT_EQ(popup.midBotArrow->GetColor(), gold);
  EXPECT_FALSE(player.Sees("RoundScore"));
  // The fifth argument is 0 here and "ChipsWon" still shows: the end type picks between chips and
  // score, not the amount.
  popup.ShowGameOver(false, EndPopupScript::EndType::Chips, 310, 520, 0, -1);
  EXPECT_TRUE(popup.iconGameLost->IsActiveSelf());
  EXPECT_EQ(popup.midBotArrow->GetColor(), them);
  EXPECT_TRUE(player.Sees("ChipsWon"));
  EXPECT_FALSE(player.Sees("GameScore"));
}

TEST_F(Popups, ChipsSentToTheTopMenuBumpTheRoundsPicture) {
  views->roundPopup->ShowRoundOver(true, true, false, "Margot", 120);
  // The picture must rest at exactly 1 before the chips are sent, or growth from the popup's
  // opening could pass for the bump.
  RunFor(1s);
  const Node& icon = *views->roundPopup->icon;
  EXPECT_EQ(icon.Scale().x, 1);
  views->roundPopup->SendChipsToTopMenu();
  // A tenth of a second lands inside the bump, where the scale is above 1.1; one more second is
  // enough for it to come back to 1.
  RunFor(0.1s);
  EXPECT_GT(icon.Scale().x, 1.1f);
  RunFor(1s);
  EXPECT_EQ(icon.Scale().x, 1);
}

TEST_F(Popups, ThePlainResultsCountdownStopsAtTheNextShowing) {
  using enum EndPopupScript::EndType;
  views->roundPopup->ShowGameOver(true, Waiting, 520, 310, 180, 3);
  // Waiting for 2 out of 3 proves that the countdown is really running before the next showing
  // cuts it short.
  player.Wait("Next game in 2 s");
  views->roundPopup->ShowGameOver(true, Score, 520, 310, 180, -1);
  // Three seconds outlast what was left of the first countdown, so if it still ran it would have
  // had time to write over the score.
  RunFor(3s);
  EXPECT_EQ(player.Read("GameScore"), "520 to 310");
  EXPECT_FALSE(player.Sees("Waiting"));
}

// A paid room tells its league points once the next game is offered, none earned included; offline and a free room
// tell theirs at once, and a Grand Slam game never in this line.
TEST_F(Popups, TheTopLineOfTheGameOverFollowsTheRoomAndTheStep) {
  using enum NewEndPopupScript::EndType;
  // The type is a plain int because the rows join flags with a bitwise or, such as Waiting |
  // GrandSlam.
  struct Case {
    bool online;
    int type, points;
    bool told;
  };
  for (const auto [online, type, points, told] : {Case{true, Score, 30, false},
                                                  {true, Waiting, 0, true},
                                                  {true, Waiting, 30, true},
                                                  {true, Waiting | GrandSlam, 30, false},
                                                  {true, Score | FreeRoom, 0, true},
                                                  {false, Score, 0, true},
                                                  {false, Score | GrandSlam, 0, true}}) {
    SCOPED_TRACE(testing::Message() << online << " " << type << " " << points);
    MainConfig().SetBool("OnlineMode", online);
    // The wait is 15 in every row, the Score ones included, so a difference in the line can come
    // only from the mode, the type and the points.
    views->gameOverPopup->ShowGameOver({.type = type, .waitTime = 15, .variantId = kZedivi, .eventScore = points});
    EXPECT_EQ(views->gameOverPopup->classicTopTextObject->IsActiveSelf(), told);
  }
  // The last row already leaves the mode offline; this keeps that true whatever order the rows
  // take.
  MainConfig().SetBool("OnlineMode", false);
}

// Only the banner of the result shows; it unrolls once, as the next game is offered, and rests at each new result.
TEST_F(Popups, TheBannerOfTheResultUnrollsWhenTheNextGameIsOfferedAndRestsAtEachNewResult) {
  using enum NewEndPopupScript::EndType;
  NewEndPopupScript& popup = *views->gameOverPopup;
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won);
    Node& shown = *(won ? popup.topFlexibleWinObject : popup.topFlexibleLoseObject);
    Node& other = *(won ? popup.topFlexibleLoseObject : popup.topFlexibleWinObject);
    const Animator& banner = *(won ? popup.topFlexibleWinAnimator : popup.topFlexibleLoseAnimator)->animator;
    // The bit test binds tighter than the conditional, so a type that holds Waiting gets 15
    // seconds and any other gets -1. The two frames let the animator take up its new state before
    // it is read.
    const auto shows = [&](int type) {
      popup.ShowGameOver({.won = won, .type = type, .waitTime = type & Waiting ? 15 : -1, .variantId = kZedivi});
      Frames(2);
    };
    shows(Score);
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_FALSE(other.IsActiveSelf());
    EXPECT_TRUE(banner.IsIn("DummyAnimationStart"));
    RunFor(1s);
    EXPECT_EQ(shown.Get<CanvasGroup>()->Alpha(), 1);
    // A second result without an offer of the next game must leave the banner rolled up; only
    // Waiting, below, starts it.
    shows(Chips);
    EXPECT_TRUE(banner.IsIn("DummyAnimationStart"));
    shows(Waiting);
    EXPECT_TRUE(banner.IsIn("NewEndPopupTopFlexibleAnim"));
    // One second is enough for the unrolling to run out into its end state, from which the next
    // Score has to bring it back to the start.
    RunFor(1s);
    EXPECT_TRUE(banner.IsIn("DummyAnimationEnd"));
    shows(Score);
    EXPECT_TRUE(banner.IsIn("DummyAnimationStart"));
  }
  // The loop's last pass left the losing banner on, so the checks below show that a Grand Slam
  // game turns it off rather than merely not turning one on.
  popup.ShowGameOver({.won = true,
                      .type = Score | GrandSlam,
                      .waitTime = -1,
                      .variantId = protocol::GameType::VariantIdZediviClassic});
  EXPECT_FALSE(popup.topFlexibleWinObject->IsActiveSelf());
  EXPECT_FALSE(popup.topFlexibleLoseObject->IsActiveSelf());
}

// The result tints the tops and the countdown's line; a Grand Slam game shows its own top in place of the classic one.
TEST_F(Popups, AGameOverIsTintedByItsResultAndAGrandSlamHasItsOwnTop) {
  using enum NewEndPopupScript::EndType;
  NewEndPopupScript& popup = *views->gameOverPopup;
  for (const bool won : {true, false}) {
    for (const bool grandSlam : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", won, grandSlam));
      // Score comes before Waiting, as in a game, and the checks run after the second showing,
      // when a classic game has its countdown line up.
      for (const int type : {Score, Waiting}) {
        popup.ShowGameOver({.won = won,
                            .type = type | (grandSlam ? GrandSlam : 0),
                            .ourScore = 600,
                            .theirScore = 450,
                            .waitTime = type == Waiting ? 15 : -1,
                            .variantId = kZedivi});
      }
      const Color tint = won ? popup.winColor : popup.loseColor;
      // All three pictures are tinted in every pass, even the one whose container is hidden for
      // this kind of game.
      for (const auto& background :
           {popup.topClassicBackgroundImage, popup.topGrandSlamBackgroundImage, popup.nextGameInBackgroundImage}) {
        EXPECT_EQ(background->GetColor(), tint);
      }
      EXPECT_EQ(popup.topGrandSlamContainerObject->IsActiveSelf(), grandSlam);
      EXPECT_EQ(popup.topClassicContainerObject->IsActiveSelf(), !grandSlam);
      EXPECT_EQ(popup.nextGameInObject->IsActiveSelf(), !grandSlam);
      EXPECT_EQ(popup.quitOrContinueText->GetText(),
                Localize(grandSlam ? "END_GAME_RETURN_TO_GRAND_SLAM_PANEL_TEXT" : "END_GAME_LEAVE_ROOM_TEXT"));
    }
  }
  // If both colours were equal, the tint checks above would pass without telling a win from a
  // loss.
  EXPECT_NE(popup.winColor, popup.loseColor);
  EXPECT_EQ(popup.grandSlamScoreText->GetText(), "600 points");

  // Once shown, the countdown's line stays for the later results of the game, and a new game starts without it.
  popup.ShowGameOver({.won = true, .type = Waiting, .waitTime = 15, .variantId = kZedivi});
  // The wait is -1 here, so the line stays up because it was shown before, not because this result
  // asks for a countdown.
  popup.ShowGameOver({.won = true, .type = Chips, .waitTime = -1, .variantId = kZedivi});
  EXPECT_TRUE(popup.nextGameInObject->IsActiveSelf());
  popup.ShowGameOver({.won = true, .type = Score, .waitTime = -1, .variantId = kZedivi});
  EXPECT_FALSE(popup.nextGameInObject->IsActiveSelf());
}

TEST_F(Popups, BothBannersComeBackToTheirHeightWhenThePopupGoes) {
  NewEndPopupScript& popup = *views->gameOverPopup;
  popup.ShowGameOver({.won = true, .type = NewEndPopupScript::Score, .waitTime = -1, .variantId = kZedivi});
  // Both heights are pushed to 120, though only the winning banner shows, so that the reset is
  // seen to cover the hidden one too.
  for (LayoutElement* layout : {&*popup.topFlexibleWinLayoutElement, &*popup.topFlexibleLoseLayoutElement}) {
    layout->SetPreferredHeight(120);
  }
  // Switching off the popup's node is what triggers the reset; no other call is made between the
  // 120 set above and the 68 read below.
  popup.GetNode().SetActive(false);
  EXPECT_EQ(popup.topFlexibleWinLayoutElement->Wish(1).preferred, 68);
  EXPECT_EQ(popup.topFlexibleLoseLayoutElement->Wish(1).preferred, 68);
}

// The chips show only when some were won; a lost game asks to try again, whatever its stake.
TEST_F(Popups, APaidGameOverTellsTheChipsWonOrAsksToTryAgain) {
  using enum NewEndPopupScript::EndType;
  MainConfig().SetBool("OnlineMode", true);
  const struct {
    bool won;
    int type;
    const char* told;
  } cases[] = {{true, Score, "+1,800 chips"},
               {false, Score, "Better luck next time!"},
               {false, Score | FreeRoom, "Better luck next time!"}};
  for (const auto& [won, type, told] : cases) {
    // The stake is 1000 in every row, the free room's too, while chips are 1800 only for the win,
    // which reads "+1,800 chips" with its sign and separator.
    views->gameOverPopup->ShowGameOver(
        {.won = won, .type = type, .chips = won ? 1800 : 0, .stake = 1000, .variantId = kZedivi});
    EXPECT_EQ(views->gameOverPopup->classicRewardText->GetText(), told);
    EXPECT_EQ(views->gameOverPopup->classicRewardChipsIconObject->IsActiveSelf(), won) << told;
  }
  MainConfig().SetBool("OnlineMode", false);
}

TEST_F(Popups, AComputerPlayerWhoseIdIsNoNumberEndsTheGameAsAnUnknownOne) {
  // The index is the seat: entry 2 here belongs to the contestant 2 passed below, and to the
  // avatar at index 2.
  game.npcIds[2] = "abc";
  views->gameOverPopup->ShowGameOver(
      {.type = NewEndPopupScript::EndType::Score, .variantId = kZedivi, .contestantIds = {0, 1, 2, 3}});
  RunFor(1s);
  EXPECT_TRUE(WasLogged("The computer player's id \"abc\" is no number"));
  const auto& avatars = views->gameOverPopup->playersAvatarExposer;
  EXPECT_EQ(avatars[2]->avatarNoFrame->GetSprite(), LoadSprite("avatars/default"));
  // Seat 1 keeps a picture of its own, which shows that the default at seat 2 comes from the bad
  // id and is not what everyone gets.
  EXPECT_NE(avatars[1]->avatarNoFrame->GetSprite(), LoadSprite("avatars/default"));
}

// Beside the invitation, play shows from the start and takes no tap while the table waits; without it, the wait
// gives way to play alone.
TEST_F(Popups, WhileTheTableWaitsPlayIsOffBesideTheInvitationAndHiddenWithout) {
  // The popup follows this room object, so its fields are set before each ShowPopup.
  auto& room = views->GetNode().Context().Resolve<game::InGameRoomConfigScript>();
  room.GameType = protocol::GameType::ZediviClassic;
  StartGamePopupScript& popup = *views->startPopup;
  int plays = 0;
  // Connected once, before the loop, so the count runs over both passes.
  popup.Play.Connect(owner, [&] { ++plays; });
  for (const bool invite : {true, false}) {
    SCOPED_TRACE(invite ? "with invitations" : "without");
    room.InviteAllowed = invite;
    popup.ShowPopup();
    popup.StartCountdown(2);
    // Half a second into a countdown of 2 the text still reads "Starting in 2", and play must not
    // yet take a tap.
    RunFor(0.5s);
    // There are two play buttons: one beside the invitation, one that stands alone. The rest of
    // the pass follows the one that fits.
    const char* play = invite ? "StartPopup/Play" : "StartPopup/PlayAlone";
    EXPECT_EQ(player.Sees("StartPopup/Play"), invite);
    EXPECT_FALSE(player.CanTap(play));
    EXPECT_EQ(player.CanTap("InviteFriends"), invite);
    EXPECT_EQ(player.Sees("Separator"), invite);
    EXPECT_EQ(player.Read(invite ? "WaitWithFriends" : "StartPopup/Wait"), "Starting in 2");
    EXPECT_FALSE(player.Sees(invite ? "StartPopup/Wait" : "WaitWithFriends"));
    EXPECT_FALSE(popup.btnPlayImage->GetNode().IsActiveInHierarchy());
    // This makes 2.5 seconds in all, past the countdown of 2, so the waiting texts must be gone
    // and play open.
    RunFor(2s);
    EXPECT_FALSE(player.Sees("WaitWithFriends"));
    EXPECT_FALSE(player.Sees("StartPopup/Wait"));
    EXPECT_EQ(popup.btnPlayImage->GetNode().IsActiveInHierarchy(), invite);
    player.Tap(play);
  }
  // One tap in each pass makes 2: both buttons raise the same signal, and the end of the countdown
  // does not raise it by itself.
  EXPECT_EQ(plays, 2);
}

// A Grand Slam game shows its own block in place of the room's icon and title; index 4 does not know its number.
TEST_F(Popups, AGrandSlamGameStartsUnderItsOwnLook) {
  auto& room = views->GetNode().Context().Resolve<game::InGameRoomConfigScript>();
  room.GameType = protocol::GameType::ZediviClassic;
  StartGamePopupScript& popup = *views->startPopup;
  MainConfig().SetBool("OnlineMode", true);
  MainConfig().SetInt("GrandSlamGameNumber", 2);
  MainConfig().SetInt("GrandSlamMaxGameNumber", 5);
  // The first entry spells out std::tuple so that the list's type can be deduced; the others
  // follow it. The ordinary game comes last, to check that icon and title return after a Grand
  // Slam one.
  for (const auto& [grandSlam, roomIndex, title] :
       {std::tuple{true, 1, "Grand Slam, game 2/5"}, {true, 4, "Grand Slam, game X/X"}, {false, 1, ""}}) {
    SCOPED_TRACE(roomIndex);
    room.IsGrandSlam = grandSlam;
    // The configured numbers stay 2 and 5 throughout, so "X/X" at index 4 comes from the room
    // index alone.
    MainConfig().SetInt("InGameRoomIndex", roomIndex);
    popup.ShowPopup();
    EXPECT_EQ(popup.innerGrandSlam->IsActiveSelf(), grandSlam);
    // On two flags, not equal means opposite: the icon and the title are on exactly when the Grand
    // Slam block is off.
    EXPECT_NE(popup.imgIcon->GetNode().IsActiveSelf(), grandSlam);
    EXPECT_NE(popup.txtTitle->GetNode().IsActiveSelf(), grandSlam);
    if (grandSlam) {
      EXPECT_EQ(popup.grandSlamGameTitleText->GetText(), title);
      EXPECT_EQ(popup.grandSlamGameTypeText->GetText(), "Zedivi");
      EXPECT_TRUE(popup.grandSlamIconImage->GetSprite());
    }
  }
  EXPECT_TRUE(WasLogged(">>ACTIVE"));
  room.IsGrandSlam = false;
  MainConfig().SetBool("OnlineMode", false);
}

TEST_F(Popups, ThePlainStartPanelCountsDownToItsButton) {
  auto& room = views->GetNode().Context().Resolve<game::InGameRoomConfigScript>();
  room.BuyIn = 100;
  room.WinRewards = {{4, 180}};
  // The lambda returns auto& because a plain auto would drop the reference and try to copy the
  // panel.
  auto& panel = Instantiate([&]() -> auto& { return BuildStartPanel(*views->panelLayer); });
  panel.Init(2);
  panel.StartCountdown(2);
  EXPECT_EQ(player.Read("StartPanel/Panel/Bet"), "Mise: 100 | Gain: 180");
  // The countdown starts at 2, so a label with 1 shows that it has ticked, while the button still
  // refuses taps.
  player.Wait("Jouer (1)");
  EXPECT_EQ(panel.StartButtonText->GetText(), "Jouer (1)");
  EXPECT_FALSE(player.CanTap("Start"));
  // Slightly more than the one second left, so the countdown is over when the button is tried.
  RunFor(1.1s);
  EXPECT_TRUE(player.CanTap("Jouer"));
  panel.Deactivate();
  EXPECT_EQ(panel.StartButtonText->GetText(), "...");
}

TEST_F(Popups, TheChipsFlyBetweenThePlacesThatTheGraphHoldsAsFractionsOfTheScreen) {
  NewEndPopupChipsAnimatorManagerScript& flight = *views->topMenu->chipsFlight;
  views->topMenu->Show();
  views->gameOverPopup->ShowGameOver(
      {.won = true, .type = NewEndPopupScript::Chips, .chips = 180, .variantId = kZedivi});
  // The places are read from the laid-out nodes, so the menu and popup get a second to settle
  // before any position is taken.
  RunFor(1s);
  int started = 0;
  flight.AnimationStarted.Connect(owner, [&] { ++started; });
  const float width = flight.rightMostAnimationTargetTransform->WorldPosition().x -
                      flight.leftMostAnimationTargetTransform->WorldPosition().x;
  // The width divides the positions below, so the test stops here if the edges are not properly
  // apart. A place at x 300 with a width of 1200 would be held as 0.25.
  ASSERT_GT(width, 600);
  const Vec2 from = flight.startAnimationTargetRectTransform->WorldPosition();
  const Vec2 to = flight.endAnimationTargetRectTransform->WorldPosition();
  flight.PlayAnimation();
  // The signal comes during PlayAnimation itself, since no frame has run yet.
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(flight.chipsAnimatorController->ChipsAbsoluteStartPositionGet(), from.x / width, 1e-4f);
  EXPECT_NEAR(flight.chipsAnimatorController->ChipsAbsoluteEndPositionGet(), to.x / width, 1e-4f);
  Frames(2);
  // Asserted rather than expected, because the next line dereferences the chip.
  ASSERT_NE(flight.GetNode().Find("FlyingChip"), nullptr);
  EXPECT_NEAR(flight.GetNode().Find("FlyingChip")->WorldPosition().x, from.x, 1);
  RunFor(2s);
  EXPECT_EQ(flight.GetNode().Find("FlyingChip"), nullptr) << "every chip lands and goes";

  // With no width between its edges it cannot place anything.
  flight.rightMostAnimationTargetTransform = flight.leftMostAnimationTargetTransform;
  flight.PlayAnimation();
  Frames(2);
  // The count stays at 1: the flight gives up before it signals a start, and leaves one error and
  // no chip.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(flight.GetNode().Find("FlyingChip"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("The screen is not configured properly !"));
}

TEST_F(Popups, TheLeaguesAndTheCountdownGrowFromNothingEachTimeThatTheyShow) {
  NewEndPopupScript& popup = *views->gameOverPopup;
  popup.ShowGameOver({.won = true, .type = NewEndPopupScript::Score, .waitTime = -1, .variantId = kZedivi});
  Node& badge = popup.playerLeagueImages[0]->GetNode();
  Node& name = popup.playerLeagueTexts[0]->GetNode();
  Node& countdown = *popup.nextGameInObject;
  // The second round checks that the growth starts over after the nodes were hidden, instead of
  // staying at the full size reached in the first.
  for (int time = 0; time < 2; ++time) {
    for (Node* node : {&badge, &name, &countdown}) node->SetActive(true);
    // A single step, so the growth is caught under way: sizes must still be below their final 34
    // and 32, and the name's scale below 1.
    Frames();
    EXPECT_LT(badge.Size().x, 34) << time;
    EXPECT_LT(name.Scale().x, 1) << time;
    EXPECT_LT(countdown.Size().y, 32) << time;
    RunFor(0.5s);
    EXPECT_EQ(badge.Size(), (Vec2{34, 34}));
    EXPECT_EQ(badge.GetPlacement().anchorMin, (Vec2{1, 0}));
    EXPECT_EQ(name.Size(), (Vec2{126, 24}));
    EXPECT_EQ(name.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(countdown.Size().y, 32);
    for (Node* node : {&badge, &name, &countdown}) node->SetActive(false);
  }
}

}  // namespace
}  // namespace zedivi::table
