#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

class InvitationsPanelJourney : public Journey {
 protected:
  void OpenPanel() {
    player().Tap("GameInvites");
    player().Wait("Hugo invites you to a game of Zedivi");
    player().RunFor(1s);
  }
};

TEST_F(InvitationsPanelJourney, PullingTheRowsDownFarEnoughClosesThePanelAndKeepsTheInvitations) {
  ReachOnlineLobby({"startup googleIncentiveReward 0", "invite 1002 room-a 105", "invite 1003 room-b 205"});
  player().WaitUntil("the badge", [&] { return player().Sees("GameInvites/Badge"); });
  OpenPanel();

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
  EXPECT_TRUE(player().Sees("Léa invites you to a game of Coinche"));
  player().Tap("GameInvitations/Header/Close");
  player().WaitGone("GameInvitations/Header/Close");
}

}  // namespace
}  // namespace zedivi
