#include "engine/anim/animator.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

class InvitationsPanelJourney : public Journey {
 protected:
  static std::string Invitation(const char* name, int game) {
    // For game 1 and Hugo this looks up GAME_INVITATION_LONG_1 and puts the name in place of
    // %PLAYER%, so the expected text follows the language in play.
    return Localize("GAME_INVITATION_LONG_" + std::to_string(game), {{"%PLAYER%", name}});
  }
  void OpenPanel() {
    player().Tap("GameInvites");
    player().Wait(Invitation("Hugo", 1));
    player().RunFor(1s);
  }
};

TEST_F(InvitationsPanelJourney, PullingTheRowsDownFarEnoughClosesThePanelAndKeepsTheInvitationsInBothLanguages) {
  for (const char* locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    ReachOnlineLobby({"startup googleIncentiveReward 0", "invite 1002 room-a 105", "invite 1003 room-b 205"},
                     {.locale = locale});
    player().WaitUntil("the badge", [&] { return player().Sees("GameInvites/Badge"); });
    OpenPanel();
    Stage(std::string("invitations-") + locale);
    ExpectUsable();

    // A short pull springs back.
    player().DragBy("Invitation/Text", {0, 80});
    player().RunFor(1s);
    EXPECT_TRUE(player().CanTap("GameInvitations/Header/Close"));

    player().DragBy("Invitation/Text", {0, 400});
    player().WaitGone("GameInvitations/Header/Close");
    player().RunFor(1s);
    EXPECT_EQ(player().Read("GameInvites/Badge/Count"), "2");
    EXPECT_TRUE(driver->StandIn().Calls("SetMissionCompleted").empty());

    // It opens again as it was, and closes as before.
    OpenPanel();
    EXPECT_TRUE(player().Sees(Invitation("Léa", 2)));
    player().Tap("GameInvitations/Header/Close");
    player().WaitGone("GameInvitations/Header/Close");
    // Ends this language's game so that the next turn can set up its own; the framework's call
    // after the last turn finds no driver and returns.
    TearDown();
  }
}

// The count changes while the variants' choice is hidden behind the rooms: the choice shows the new one on return.
TEST_F(InvitationsPanelJourney, TheChoiceShowsTheCountThatChangedWhileItWasHidden) {
  ReachOnlineLobby({"startup googleIncentiveReward 0", "invite 1002 room-a 105"});
  player().WaitUntil("the chooser", [&] { return player().CanTap("CoincheTile"); });
  player().RunFor(1s);
  // The reference is kept over the visit to the rooms, so the last checks read the same graph that
  // was hidden.
  const auto& choice = *player().Wait("GameMode").Get<Animator>();
  EXPECT_TRUE(choice.GetBool("NotificationAvailable"));

  player().Tap("CoincheTile");
  player().WaitUntil("the rooms", [&] { return !player().Sees("CoincheTile"); });
  OpenPanel();
  player().Tap("Dismiss");
  player().Tap("Yes");
  player().WaitGone("GameInvitations/Header/Close");
  // The badge must go before Home is tapped, or the count could change with the chooser already
  // back in sight.
  player().WaitGone("GameInvites/Badge");
  player().Tap("Home");
  player().WaitUntil("the chooser again", [&] { return player().CanTap("CoincheTile"); });
  player().RunFor(1s);
  EXPECT_FALSE(choice.GetBool("NotificationAvailable"));
  EXPECT_TRUE(choice.IsIn("CenteredGameModeDone")) << choice.CurrentState().path;
}

}  // namespace
}  // namespace zedivi
