#include "foundation/session/const.h"
#include "journeys/table_journey.h"

namespace zedivi {
namespace {

using PrivateRoomJourney = TableJourney;

TEST_F(PrivateRoomJourney, FriendsAreListedAndInvitedAndARefusalCanBeTriedAgain) {
  const auto look = [&](const char* stage) {
    player().Frames(30);
    Stage(stage);
  };
  LaunchOnline();
  Do("goto lobby");
  for (const char* step : {"ZediviTile", "Dot0", "Room105"}) {
    player().Tap(step);
    player().RunFor(1s);
  }
  player().Wait("StartPopup/InviteFriends");
  look("start");
  player().Tap("InviteFriends");
  player().Wait("Camille");
  look("friends");
  ExpectUsable();
  const auto height = [&](const char* row) { return player().Wait(row).WorldPosition().y; };
  EXPECT_GT(height("Friend1001"), height("Friend1002"));
  EXPECT_GT(height("Friend1002"), height("Friend1003"));

  player().Tap("Search");
  player().Type("MIL\n");
  player().WaitGone("Friend1002");
  Do("standin error invite 1202");
  for (const char* step : {"Friend1001/Invite", "Ok", "Friend1001/Invite"}) player().Tap(step);
  player().Wait("Invited");

  player().Tap("ByIdTab");
  const auto invite = [&](const std::string& id) {
    player().Tap("ById/Id");
    player().Type(std::string(8, '\b') + id);
    player().Tap("Send");
  };
  invite("5001");
  player().Wait("That is your own id.");
  player().Tap("Ok");
  invite("999");
  player().Wait("This player could not be invited.");
  player().Tap("Ok");
  invite("1004");
  look("by-id");
  EXPECT_FALSE(player().CanTap("Send"));
  EXPECT_EQ(Messages("InviteUsersToRoom").size(), 2u);

  player().Tap("MyIdTab");
  player().Tap("Copy");
  look("my-id");
  EXPECT_EQ(driver->GetHost().Clipboard(), "5001");
  player().Back();
  player().WaitGone("PlayWithFriends");
  player().Wait("Camille");
  WaitForOwnCard();
}

}  // namespace
}  // namespace zedivi
