#include <map>

#include "engine/io/preferences.h"
#include "foundation/config/config_asset.h"
#include "journeys/journey.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

struct SignInJourney : Journey {
  void Look(const std::string& stage) {
    player().RunFor(600ms);
    Stage(stage);
    ExpectUsable();
  }

  void StartAsGuest() {
    Start({.online = true});
    ChooseGuest();
    player().Wait("Collect");
    Look("welcome");
    player().Tap("Collect");
    ExpectLobbyOf(5001);
  }

  /// Deletes the guest's account: the sign-in after the restart is refused, and offers the reactivation.
  void DeleteAccount() {
    StartAsGuest();
    InAccount("DeleteAccount");
    player().Tap("Delete");
    Acknowledge("Account deleted", "deleted");
    player().Wait("Reactivate");
    TakeErrors();
  }

  void ChooseGuest() {
    player().Wait("Take a seat!");
    Look("choice");
    player().Tap("Guest");
    player().Tap("StayGuest");
  }

  /// In the profile's options: a partner's row signs in, or out once the account is linked to it.
  void InAccount(const std::string& button) {
    player().Tap("Burger");
    player().Wait("Online/Options");
    Look("menu");
    player().Tap("Online/Options");
    player().Wait("PlayerProfile/Top/Close");
    player().RunFor(1s);
    Look("account");
    const std::map<std::string, std::pair<std::string, std::string>> partners = {
        {"Google", {"Google/Login", "Google/Logout"}}, {"Facebook", {"LoginFacebook/Button", "LogoutFacebook/Button"}}};
    const auto partner = partners.find(button);
    if (partner == partners.end()) {
      // The options' lower rows are reached by scrolling.
      if (!player().CanTap(button)) player().DragBy("Options/Column", {0, -400});
      return player().Tap(button);
    }
    player().Tap(player().CanTap(partner->second.first) ? partner->second.first : partner->second.second);
  }

  void Acknowledge(const std::string& title, const std::string& stage) {
    player().Wait(title);
    Look(stage);
    player().Tap("PopupNotification");
  }

  /// The lobby has started again from the server's word on that player.
  void ExpectLobbyOf(int id) {
    player().WaitUntil("the lobby", [this] { return player().CanTap("ZediviTile") && player().CanTap("Burger"); });
    EXPECT_EQ(MainConfig().GetString("uid"), std::to_string(id));
    EXPECT_TRUE(MainConfig().GetBoolean("OnlineMode"));
    EXPECT_EQ(MainConfig().GetInt("NbChips"), driver->StandIn().Shared<standin::World>().Find(id)->chips);
  }
};

/// The server may have made the guest's account when its answer is lost, or the game may be killed before it keeps
/// it: each later try, in this start or the next, signs in to that account and makes no other.
TEST_F(SignInJourney, AGuestWhoseAnswersAreLostKeepsOneAccount) {
  Prepare({.online = true});
  Do("standin cut Guest always");
  Start();
  ChooseGuest();
  player().RunFor(5s);
  ASSERT_GE(driver->StandIn().Calls("Login/Guest").size(), 2u);
  TakeErrors();

  Do("standin clear");
  Start();
  ExpectLobbyOf(5001);
  EXPECT_EQ(driver->StandIn().Shared<standin::World>().Find(5002), nullptr);
}

TEST_F(SignInJourney, SwitchingToGoogleAsksFirst) {
  StartAsGuest();
  Do("standin partner google google-player 1003");
  InAccount("Google");
  player().Wait("Switch account?");
  Look("question");
  player().Tap("Cancel");
  ChooseGuest();
  ExpectLobbyOf(5001);

  InAccount("Google");
  player().Tap("Switch");
  ExpectLobbyOf(1003);
  player().Wait(driver->StandIn().Shared<standin::World>().Find(1003)->nickname);

  Start();
  ExpectLobbyOf(1003);
}

TEST_F(SignInJourney, FacebookIsLinkedRewardedAndLeft) {
  StartAsGuest();
  InAccount("Facebook");
  Acknowledge("Your Facebook account is linked", "reward");
  ExpectLobbyOf(5001);
  // The account takes the name of the player's profile there.
  EXPECT_EQ(player().Read("PlayerName"), "Bastien");
  EXPECT_TRUE(MainConfig().GetBoolean("FacebookUser"));

  InAccount("Facebook");
  WaitForScene(0);
  ExpectLobbyOf(5001);
  EXPECT_EQ(driver->StandIn().Calls("Login/Guest").size(), 2u);
}

TEST_F(SignInJourney, AppleIsQuickTheSecondTime) {
  StartAsGuest();
  // No screen offers Apple: only a device that has used it before comes this way.
  Prefs().SetInt("LoginType", 4);
  Start();
  Acknowledge("Your Apple account is linked", "reward");
  ExpectLobbyOf(5001);

  Start();
  ExpectLobbyOf(5001);
  EXPECT_EQ(driver->Kits().apple->sheetsShown, 1);
}

TEST_F(SignInJourney, ARefusedSignInLeavesTheGuestAccountWhole) {
  StartAsGuest();
  driver->Kits().google->token = "invalid";
  InAccount("Google");
  Acknowledge("Sign-in failed", "refusal");
  EXPECT_THAT(TakeErrors(), ElementsAre("Login Ko Status: 129"));
  ChooseGuest();
  ExpectLobbyOf(5001);
}

TEST_F(SignInJourney, ADeletedAccountIsReactivated) {
  StartAsGuest();
  InAccount("DeleteAccount");
  player().Wait("Delete");
  Look("question");
  player().Tap("Delete");
  Acknowledge("Account deleted", "deleted");
  player().Wait("Reactivate");
  Look("reactivation");
  EXPECT_THAT(TakeErrors(), ElementsAre("Login Ko Status: 16385"));
  player().Tap("Reactivate");
  Acknowledge("Welcome back!", "reactivated");
  ExpectLobbyOf(5001);

  player().Tap("ZediviTile");
  player().Wait("Room102");
}

/// Whoever declines the reactivation is not asked again after the restart, but offered the choice of a sign-in.
TEST_F(SignInJourney, ADeclinedReactivationStartsAgainFromTheChoice) {
  DeleteAccount();
  player().Tap("No");
  player().Wait("Take a seat!");
  EXPECT_FALSE(player().Sees("Reactivate"));
}

/// After random input has ended in a restart, the way to the lobby waits for the loading scene, however long its
/// calls take, and takes back an account that is about to be deleted.
TEST_F(SignInJourney, TheWayToTheLobbyWaitsForTheLoadingAndReactivatesTheAccount) {
  DeleteAccount();
  Do("goto lobby");
  ExpectLobbyOf(5001);

  // Each call of the loading scene stalls nearly long enough for its warning.
  for (const char* call : {"InitStartup", "Guest"}) {
    Do(fmt::format("standin stall {} 1 14", call));
  }
  Do("restart");
  Do("goto lobby");
  ExpectLobbyOf(5001);
}

}  // namespace
}  // namespace zedivi
