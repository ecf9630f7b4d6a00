/*
 * Drives a simulated player through the profile sheet and the screens reached from it, then
 * compares what shows, which server calls went out, what was stored and what was logged.
 * ProfileJourney holds the shared steps, and the later fixtures derive from it to add the path to
 * a friend's profile, the season history or the avatar menu. A journey starts with Launch, whose
 * scenario lines prepare the simulated server before the lobby comes up; the same kind of line
 * goes through Do, with "standin" in front, to change the server later on. Call counts run from
 * the launch, so a check reads either a total or a difference from a count taken earlier.
 * Parameterised suites repeat a journey over languages, server faults or answers.
 */
#include <fmt/format.h>

#include <set>

#include "animbind/transaction_history_controller.h"
#include "clubs/coat_of_arms/materials.h"
#include "engine/anim/animator.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "lobby/links/deeplink_manager.h"
#include "profile/avatar_menu.h"
#include "profile/other_profile.h"
#include "profile/profile_history.h"
#include "profile/profile_view.h"
#include "signin/active_logins.h"
#include "signin/facebook/facebook_scripts.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "standin/zones/zones.h"
#include "ui/icons.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_views.h"
#include "users/avatars/users_avatar_service.h"

namespace zedivi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The close button stands for the whole sheet: waiting for it means the sheet has come, and
// WaitGone on it means the sheet has left.
constexpr char kClose[] = "PlayerProfile/Top/Close";
constexpr char kListChanged[] = "FriendListUpdatedNotification";

class ProfileJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
  }
  // Waits for the close button, then lets a second pass so that the sheet has finished sliding
  // before the stage is recorded and checked as usable. It serves for a change of tab as well,
  // where the button is there already and the second is what matters.
  void Opened(const std::string& stage) {
    player().Wait(kClose);
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  /// Scrolls the options' column until the row takes a tap.
  void ScrollOptionsTo(const std::string& row) {
    // Up to eight drags of 120 towards the lower rows, then up to eight back, so at most 960 each
    // way. CanTap is asked before each drag: a row already in reach is not moved, and the way back
    // does nothing once the way down has found it. A row that is not found ends the loops without
    // a failure here.
    for (const float step : {-120.f, 120.f}) {
      for (int drag = 0; drag < 8 && !player().CanTap(row); ++drag) {
        player().DragBy("Options/Column", {0, step});
        player().RunFor(500ms);
      }
    }
  }
  // Looked up afresh at each call through the current root scene, so that no reference is carried
  // over from a lobby that has been started again.
  static ui::TriangleManager& TabMark() {
    return *Scenes().Root()->Context().Resolve<profile::OwnProfilePanel>().View().playerProfileScript->triangleManager;
  }
};

// With four games and three wins the sheet must show 3 / 4 = 75%.
TEST_F(ProfileJourney, ThePortraitOpensTheStatisticsAfterThreeReadsAndEachOpeningReadsAgain) {
  Launch({"player games 4", "player wins 3"});
  const std::vector<const char*> reads = {"GetUserProfile", "GetCurrentSeasonStats", "GetHistoricalStats"};
  std::vector<size_t> before;
  // The lobby's start may have made some of these calls already, so the opening is judged by the
  // difference and not by the totals.
  for (const char* call : reads) before.push_back(Calls(call));
  player().Tap("Portrait");
  Opened("stats");
  // The players' cache reads the player's own profile too, the first time that it is asked for anyone.
  EXPECT_GE(Calls(reads[0]), before[0] + 1);
  // Starts at 1 because the profile, at index 0, may be read more than once and has the looser
  // check above; the two statistics calls must go out exactly once.
  for (size_t index = 1; index < reads.size(); ++index) {
    EXPECT_EQ(Calls(reads[index]), before[index] + 1) << reads[index];
  }
  // Counted again here, after the first opening, because that opening may have added more than one
  // profile read. The second opening must then add exactly one.
  const size_t profiles = Calls(reads[0]);
  EXPECT_EQ(player().Read("Season/Figures/Percent/Value"), "75%");
  EXPECT_EQ(player().Read("AllTime/Figures/Games/Value"), "4");
  EXPECT_THAT(player().Read("Season/End"), HasSubstr("Season ends"));
  EXPECT_EQ(player().Read("UserId"), "ID: 5001");
  EXPECT_EQ(player().Read("Editing/Field"), "Guest 5001");

  // The back key closes it as the cross does, and the next opening reads again.
  player().Back();
  player().WaitGone(kClose);
  player().Tap("Portrait");
  Opened("again");
  EXPECT_EQ(Calls("GetUserProfile"), profiles + 1);
  player().Tap(kClose);
  WaitForChooser();
}

// Two wins in three games give 66.666…, which is rounded to two decimals and written with the
// French decimal comma: "66,67%".
TEST_F(ProfileJourney, TheShareOfWinsIsWrittenInTheLanguageOfThePlayer) {
  Launch({"player games 3", "player wins 2"}, {.locale = "fr_FR"});
  player().Tap("Portrait");
  Opened("stats-fr");
  EXPECT_EQ(player().Read("Season/Figures/Percent/Value"), "66,67%");
}

TEST_F(ProfileJourney, TheTrophiesAreThePlayersOwnWithTheirPictures) {
  Launch({"player league 2"});
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("Tab2");
  Opened("trophies");
  player().Wait("Silver climber");
  // The trophy has a picture, which takes the place of the plain icon; the two must not show
  // together.
  EXPECT_TRUE(player().Sees("Trophy/Picture"));
  EXPECT_FALSE(player().Sees("Trophy/Icon"));
  // The sheet has to be closed before the achievements change, since a list is asked for once an
  // opening: the open sheet would go on showing the first answer.
  player().Tap(kClose);
  player().WaitGone(kClose);

  // Set for this player alone.
  Do(R"(standin profile achievements [{"id":16,"cid":4,"cv":3,"tv":3,"o":1}])");
  player().Tap("Portrait");
  Opened("stats-again");
  player().Tap("Tab2");
  Opened("trophies-again");
  // The new trophy is waited for before the old one is checked as absent; the other way round, the
  // check could pass merely because the list had not come yet.
  player().Wait("Masters champion");
  EXPECT_FALSE(player().Sees("Silver climber"));
  player().Tap(kClose);
  player().WaitGone(kClose);

  // None (or the call failed): no row shows.
  Do("standin profile achievements []");
  player().Tap("Portrait");
  Opened("stats-none");
  player().Tap("Tab2");
  Opened("trophies-none");
  // There is no row to wait for here. Opened has just let a second pass, which gives a leftover
  // row the time to show.
  EXPECT_FALSE(player().Sees("Masters champion"));
}

TEST_F(ProfileJourney, TheChipsHistoryAddsUpToTheBalanceInBothLanguages) {
  // Both languages run in one test, each pass with a client of its own, from Launch at the top to
  // TearDown at the bottom.
  for (const char* locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    // The welcome pack, then the daily gift and the friends' gifts, all collected at once.
    Launch({}, {.locale = locale});
    player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
    player().Tap("TopMenu/Buttons/Gift");
    player().Tap("AcceptAll");
    player().RunFor(3s);
    Do("goto lobby");
    player().RunFor(1s);
    const std::string balance = player().Read("Chips");
    // The welcome pack alone would leave 5,000. A different balance proves that the gifts were
    // collected, so that the sum below has more than one row to add up.
    EXPECT_NE(balance, LocalizeNumber(5000));
    player().Tap("Portrait");
    Opened(std::string("history-stats-") + locale);
    player().Tap("Tab3");
    Opened(std::string("history-") + locale);
    player().Wait("Transaction/Value");
    int sum = 0;
    // Reads the rows in sight, so the sum can match the balance only while the whole history fits
    // on the screen. A scenario with more transactions would need scrolling.
    for (const std::string& value : TextsInSight(player(), "", "Transaction/Value")) {
      std::string digits;
      // Keeps the digits alone, because the grouping sign changes with the language: "-1,500"
      // gives "1500". A separator of several bytes drops out as well, since none of its bytes lies
      // between '0' and '9'.
      for (const char c : value) {
        if (c >= '0' && c <= '9') digits += c;
      }
      // The sign comes from the first character, so "+1" and "1" both add. A text without a digit,
      // or one beyond the range of int, would make stoi throw and end the test.
      sum += (value.starts_with("-") ? -1 : 1) * std::stoi(digits);
    }
    // The sum is written as the balance is, in the current language, rather than the balance being
    // parsed back.
    EXPECT_EQ(LocalizeNumber(sum), balance);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Ends this pass's client by hand. The test framework calls TearDown once more after the body,
    // so it has to bear being called again with nothing launched in between.
    TearDown();
  }
}

TEST_F(ProfileJourney, EachListIsAskedForOnceAnOpening) {
  // The third amount, -2147483648, is the smallest 32-bit integer. Its opposite does not fit in 32
  // bits, where the largest is 2147483647, so writing it by changing its sign first would
  // overflow.
  Launch({"player friends [1003]", R"(player transactions [{"Date":"01/12/2026","Desc":"Gift","ChipsAmount":1},)"
                                   R"({"Date":"02/12/2026","Desc":"Table","ChipsAmount":-150},)"
                                   R"({"Date":"03/12/2026","Desc":"Odd","ChipsAmount":-2147483648}])"});
  // The message center counts the friend requests as the lobby starts.
  player().WaitUntil("the start's requests", [&] { return Calls("GetFriends") == 1; });
  player().Tap("Portrait");
  Opened("stats");
  // A tab tapped while the sheet slides to another is dropped. The friends' tab bounces as it is pressed, and its
  // list comes in as it shows.
  player().Tap("Tab1");
  // Read straight after the tap, while the bounce is still running; a pause before it could let
  // the graph move on to another state.
  EXPECT_TRUE(player().Wait("Tab1").Get<Animator>()->IsIn("Clicked"));
  player().Tap("Tab2");
  Opened("friends");
  player().Wait("Friend/Name");
  EXPECT_TRUE(player().Wait("Friends/Container").Get<Animator>()->IsIn("ShowPopup"));
  // Shows that the tap on Tab2 made during the slide was dropped and not kept for later: no
  // trophies were asked for, and the mark stands at position 1, that of Tab1 when counting from 0.
  EXPECT_EQ(Calls("GetUserAchievements"), 0u);
  EXPECT_EQ(TabMark().CurrentPos(), 1);
  // The same tap as before, now that the slide is over, and this time it counts.
  player().Tap("Tab2");
  Opened("trophies");
  // The history comes in by its graph each time its tab shows, and goes out as the tab is left.
  auto& own = The<profile::OwnProfilePanel>().View();
  std::vector<std::string> moves;
  for (const char* move : {"Open", "Close"}) {
    // Each callback copies move, because the loop variable is gone by the time the graph enters
    // the state; moves is shared by reference so that both callbacks add to one list in order.
    own.transactionHistory->animator->OnEnter(move, own, [&moves, move] { moves.emplace_back(move); });
  }
  player().Tap("Tab3");
  Opened("transactions");
  player().Wait("Transaction/Value");
  // A loss keeps its minus sign and a gain is given a plus sign.
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "-150")));
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "+1")));
  // The server's smallest number shows as it is.
  EXPECT_THAT(player().Screen(), testing::Contains(testing::Field(&drive::SeenNode::text, "-2,147,483,648")));
  // Leaves the history for the friends' tab and comes back. The second in between lets the sheet
  // finish sliding, otherwise the next tap would be dropped.
  player().Tap("Tab1");
  player().RunFor(1s);
  player().Tap("Tab3");
  Opened("transactions-again");
  // One entry for the first showing, one for leaving the tab, one for the return. A second "Open"
  // missing here would mean that the tab came back without its graph.
  EXPECT_THAT(moves, testing::ElementsAre("Open", "Close", "Open"));
  // A fade interrupted by the quick change of tabs would leave the list partly transparent, with
  // its rows present but hard to see.
  EXPECT_EQ(own.transactionHistory->animator->GetNode().Get<CanvasGroup>()->Alpha(), 1.f);
  EXPECT_TRUE(player().Sees("Transaction/Value"));
  // One call comes from the lobby's start and one from the first showing of the friends' tab;
  // showing that tab again added none.
  EXPECT_EQ(Calls("GetFriends"), 2u);
  EXPECT_EQ(Calls("GetUserAchievements"), 1u);
  EXPECT_EQ(Calls("GetTransactionHistory"), 1u);

  player().Tap(kClose);
  player().WaitGone(kClose);
  player().Tap("Portrait");
  Opened("reopened");
  player().Tap("Tab3");
  Opened("transactions-reopened");
  // The second opening of the sheet asks again, which brings the total to one call for each
  // opening.
  EXPECT_EQ(Calls("GetTransactionHistory"), 2u);
}

TEST_F(ProfileJourney, TheBurgerOpensTheOptionsWhoseSwitchesAreStored) {
  Launch();
  player().Tap("Burger");
  player().Tap("Online/Options");
  Opened("options");
  player().Tap("Music");
  player().RunFor(1s);
  // The default passed is 1, so reading 0 proves that the switch wrote its key; a key that was not
  // stored would read as 1 and fail.
  EXPECT_EQ(Prefs().GetInt("MusicActivated", 1), 0);
  player().Tap("Sounds");
  player().RunFor(1s);
  EXPECT_EQ(Prefs().GetInt("SfxActivated", 1), 0);
  // The privacy button's controller opens the policy once the button's squeeze has run, and once only.
  ScrollOptionsTo("Privacy");
  player().Tap("Privacy");
  // Checked before any time runs: nothing may open at the tap itself, while the button is still
  // squeezing.
  EXPECT_EQ(TimesLogged("Opening " + Localize("PRIVACY_POLICY_URL")), 0);
  player().RunFor(1s);
  EXPECT_EQ(TimesLogged("Opening " + Localize("PRIVACY_POLICY_URL")), 1);
  ScrollOptionsTo("tutorialZedivi");
  player().Tap("tutorialZedivi");
  player().Wait("Two teams of two");
  Stage("tutorial");
}

// Each of the three replay buttons opens the tutorial of its own variant, whatever the server says was seen.
TEST_F(ProfileJourney, EachReplayButtonOpensItsVariantsTutorial) {
  Launch();
  // Pairs a button with the title of the first page that its tutorial must show. The first two
  // variants begin on the same page, the third on the contracts.
  for (const auto& [button, firstPage] :
       {std::pair{"tutorialZedivi", "TUTORIAL_TEAMS_TITLE"}, std::pair{"tutorialCoinche", "TUTORIAL_TEAMS_TITLE"},
        std::pair{"tutorialTASA", "TUTORIAL_CONTRACTS_TITLE"}}) {
    player().Tap("Burger");
    player().Tap("Online/Options");
    Opened(std::string("options-") + button);
    ScrollOptionsTo(button);
    player().Tap(button);
    player().Wait(Localize(firstPage));
    player().RunFor(1s);
    Stage(std::string("tutorial-") + button);
    // The back key must close the tutorial, and its first page has to be gone before the next
    // step; otherwise the wait of the next pass could find the page left from this one.
    player().Back();
    player().WaitGone(Localize(firstPage));
    // The profile sheet may still be open beneath the tutorial. It is closed if so, to bring the
    // burger back in reach for the next pass.
    if (player().Sees(kClose)) {
      player().Tap(kClose);
      player().WaitGone(kClose);
    }
  }
}

// The sheet is built at its first opening: switches turned in the burger before then show as they are, so that a tap
// on one asks for the other state.
TEST_F(ProfileJourney, TheOptionsBuiltAfterTheBurgersSwitchesTurnedShowThem) {
  Launch();
  player().Tap("Burger");
  player().Tap("Music");
  player().Tap("Sounds");
  player().RunFor(1s);
  // Stops the test here if the burger's switches stored nothing, since what follows would then
  // start from the wrong state.
  ASSERT_EQ(Prefs().GetInt("MusicActivated", 1), 0);
  ASSERT_EQ(Prefs().GetInt("SfxActivated", 1), 0);
  player().Tap("Online/Options");
  Opened("options-after-burger");
  player().Tap("Music");
  player().RunFor(1s);
  // Music goes from 0 back to 1 with one tap. Had the sheet shown the switch as on, that tap would
  // have asked for off and left 0. Sounds was not tapped and keeps its 0.
  EXPECT_EQ(Prefs().GetInt("MusicActivated", 1), 1);
  EXPECT_EQ(Prefs().GetInt("SfxActivated", 1), 0);
}

TEST_F(ProfileJourney, WhereTheConsentAppliesItsButtonOpensTheNetworksFormUnderASpinnerOfThreeSeconds) {
  Launch();
  player().Tap("Burger");
  player().Tap("Online/Options");
  Opened("options");
  player().DragBy("Options/Column", {0, -400});
  player().Wait("Your consent");
  Stage("consent");
  auto& network = *driver->Kits().ads;
  // The counts below are totals, so the journey stops at once if a form has already been shown
  // during the start.
  ASSERT_EQ(network.consentFlowsShown, 0);
  player().Tap("Your consent");
  player().RunFor(1s);
  EXPECT_EQ(network.consentFlowsShown, 1);
  EXPECT_TRUE(player().Sees("SpinnerTopMost"));
  // While the spinner is up it covers the sheet, so a second tap cannot ask for the form again.
  EXPECT_FALSE(player().CanTap("Your consent"));
  // Together with the second already run, this makes 3.5 seconds since the tap, just past the
  // three for which the spinner stays.
  player().RunFor(2.5s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // A second tap proves that the button works again once the spinner has left, and not just that
  // the spinner is out of sight.
  player().Tap("Your consent");
  player().RunFor(1s);
  EXPECT_EQ(network.consentFlowsShown, 2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// This build shares nothing: an invitation to the game always ends as skipped.
TEST_F(ProfileJourney, TheFriendsTabsInvitationIsSkipped) {
  Launch();
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("Tab1");
  player().Wait("Friends/Container/Invite");
  auto& share = *Scenes().Root()->GetAllInChildren<signin::ShareApplicationOnFacebookScript>().at(0);
  int skipped = 0;
  // Connected before the tap, because the signal is counted straight after it without letting more
  // time run; a later connection would miss it.
  share.FacebookSharingSkipped.Connect(share, [&skipped] { ++skipped; });
  player().Tap("Friends/Container/Invite");
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(player().CanTap(kClose));
}

TEST_F(ProfileJourney, TheFirstEditOfTheNicknameExplainsItThenEveryEndOfAnEditSendsOnce) {
  Launch();
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("EditNickname");
  player().Wait("Your nickname");
  Stage("explained");
  player().Tap("Your nickname");
  player().RunFor(1s);
  // The key ends with the player's id, so the explanation is remembered for each player apart and
  // not for the device as a whole.
  EXPECT_EQ(Prefs().GetInt("NameEditedOnce-5001", 0), 1);
  // "Guest 5001" has ten characters, so ten presses empty the field before the new name is typed.
  for (int erased = 0; erased < 10; ++erased) player().Press(Key::Backspace);
  player().Type("Camille");
  player().Press(Key::Enter);
  player().Wait("Nickname changed");
  Stage("renamed");
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
  // The back key closes the confirmation. The count is read again afterwards, to show that closing
  // it does not end the edit a second time and send the name twice.
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(player().Read("Editing/Field"), "Camille");
  EXPECT_EQ(player().Read("PlayerName"), "Camille");
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
}

// An edit given up, by either of the manager's two ends that are not a confirmation, puts the shown name back and
// sends nothing; the device account's sign-in buttons never show, and a scene event that would open a profile only
// logs.
TEST_F(ProfileJourney, AnEditGivenUpPutsTheNameBackAndTheDeviceAccountsButtonsStayHidden) {
  Launch();
  Prefs().SetInt("NameEditedOnce-5001", 1);
  player().Tap("Portrait");
  Opened("stats");
  const std::string name = player().Read("Editing/Field");
  auto& own = The<profile::OwnProfilePanel>().View();
  auto& manager = *own.playerProfileScript->inputFieldManager;
  // Fires the manager's two streams directly, in place of the gestures that lead to them, so that
  // both endings go through the same checks.
  for (Subject<std::string>* end : {&manager.OnAbort(), &manager.OnLeaveInputField()}) {
    // The field is changed first; without that, finding the old name in it would prove nothing.
    manager.InputField().SetText("Half typed");
    end->OnNext("Half typed");
    player().RunFor(1s);
    EXPECT_EQ(player().Read("Editing/Field"), name);
  }
  EXPECT_EQ(Calls("UpdateUserNickname"), 0u);

  player().Tap("Tab4");
  player().RunFor(1s);
  // Read while the options' tab is showing. On another tab the buttons would count as inactive
  // merely because a parent is hidden.
  EXPECT_FALSE(own.loginAppleButton->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(own.logoutAppleButton->GetNode().IsActiveInHierarchy());

  profile::PlayerProfileScript& sheet = *own.playerProfileScript;
  sheet.ShowCurrentPlayerProfile();
  sheet.ShowCurrentPlayerWithHistoryDefault();
  sheet.Show("5002");
  // The list must match in full and in order: one line for each of the three events, and no other
  // error since the launch.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Try to open profile with SceneEvent CurrentPlayerProfile",
                                                 "Try to open profile with SceneEvent "
                                                 "CurrentPlayerProfileWithHistoryDefault",
                                                 "Try to open profile with SceneEvent uid \"5002\""));
  EXPECT_FALSE(player().Sees("PlayerProfileOther/Top/Close"));

  // The sign-in button of the device account is still wired: it starts the sign-in again with that kind.
  own.loginAppleButton->Clicked().Invoke();
  EXPECT_EQ(Prefs().GetInt(signin::LoginTypePrefHelper::kKey, -1), static_cast<int>(signin::LoginType::AppleSignIn));
}

TEST_F(ProfileJourney, AFriendWhoseInformationHasNotComeReadsAsLoading) {
  Launch({"player friends [1006]"});
  player().Tap("Portrait");
  Opened("stats");
  // Held back from here on, once the lobby and the statistics have come, so that it is the
  // friend's row that meets the delay.
  Do("standin stall GetUsersInformation always");
  player().Tap("Tab1");
  player().Wait("Friend/Name");
  player().RunFor(1s);
  Stage("friends-loading");
  EXPECT_EQ(player().Read("Friend/Name"), "Loading…");
  Do("standin clear");
  // The name must replace the placeholder in the row already shown, without the tab or the sheet
  // being opened again.
  player().WaitUntil("the name", [&] { return player().Read("Friend/Name") == "Gaspard"; });
}

TEST_F(ProfileJourney, ALinkOpensItsTabAndARemovedFriendLeavesTheList) {
  Launch({"player friends [1003,1004]"});
  Scenes().Root()->Context().Resolve<lobby::DeeplinkManagerScript>().CheckInGameLink("/friends/");
  Opened("friends");
  player().Wait("Friend/Name");
  // Counts the friends by their name labels and leaves out those with an empty text, so a row
  // without a name is not taken for a friend.
  const auto friends = [&] {
    return std::ranges::count_if(player().Screen(), [](const drive::SeenNode& seen) {
      return seen.path.ends_with("Friend/Name") && !seen.text.empty();
    });
  };
  EXPECT_EQ(friends(), 2);
  // The question comes once the button's squeeze has run, not at the tap.
  const auto& popups = Scenes().Root()->Context().Resolve<ui::IPopupManager>();
  player().Tap("RemoveFriend");
  EXPECT_FALSE(popups.PopupOpen());
  player().Wait("No");
  Stage("remove-question");
  // The back key answers the question as "No" does: the popup closes and no removal is sent.
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(Calls("RemoveFriend"), 0u);
  player().Tap("RemoveFriend");
  player().Tap("Yes");
  player().WaitUntil("one friend", [&] { return friends() == 1; });
  // The question came up twice, yet one call went out, that of the "Yes".
  EXPECT_EQ(Calls("RemoveFriend"), 1u);
}

/// English on a wide screen, French on the smallest.
class ProfileLanguages : public ProfileJourney, public testing::WithParamInterface<const char*> {
 protected:
  // Hides the base's Launch on purpose: the screen size and the language come from the parameter,
  // so a journey of this fixture passes the scenario alone.
  void Launch(std::initializer_list<std::string> scenario = {}) {
    // Comparing with a std::string compares the characters; two const char* would compare
    // addresses.
    const bool french = GetParam() == std::string("fr_FR");
    ProfileJourney::Launch(scenario,
                           {.size = french ? PictureSize{800, 360} : PictureSize{1280, 720}, .locale = GetParam()});
  }
  // Adds the language to the stage's name, so that the two runs of a journey do not record under
  // the same one.
  void Opened(const std::string& stage) { ProfileJourney::Opened(stage + "-" + GetParam()); }
  static profile::PlayerCurrentProfileScript& Own() { return The<profile::OwnProfilePanel>().View(); }
  void OpenOptions() {
    player().Tap("Burger");
    player().Tap("Online/Options");
    Opened("options");
  }
};

// The tab and its consent row come in by their graphs; what cannot be undone is the last row, below the tutorials.
TEST_P(ProfileLanguages, TheOptionsComeInByTheirGraphsWithTheDeletionLast) {
  Launch();
  OpenOptions();
  auto& own = Own();
  Node& options = own.optionsCanvas->GetNode();
  EXPECT_TRUE(own.optionsCanvas->receiver->animator->IsIn("Open"));
  EXPECT_FLOAT_EQ(options.Get<CanvasGroup>()->Alpha(), 1);
  // The network has started by now, and its consent applies to this player.
  player().WaitUntil("the consent row", [&] { return own.gdprOption->receiver->animator->IsIn("Open"); });
  EXPECT_TRUE(own.yourConsent->GetNode().IsActiveInHierarchy());

  // The rows are ordered by their place among the children of one column, so that column is taken
  // from the deletion's own row and the others are looked up in it. Find's result is used without
  // a check: a name listed below must be that of a row.
  Node& column = *own.deleteAccount->GetNode().Parent();
  const auto below = [&](const char* name) {
    return own.deleteAccount->GetNode().SiblingIndex() > column.Find(name)->SiblingIndex();
  };
  for (const char* row : {"tutorialZedivi", "tutorialCoinche", "Privacy", "GdprOption"}) EXPECT_TRUE(below(row)) << row;
  // Sibling indices start at 0, so the last of ten rows would be at 9. This is stricter than the
  // comparisons above, which cover just the rows they name.
  EXPECT_EQ(own.deleteAccount->GetNode().SiblingIndex(), static_cast<int>(column.ChildCount()) - 1);

  // Leaving the tab closes its graph, which fades it as it slides; coming back opens it from the start.
  player().Tap("Tab0");
  // A few frames are enough for the closing to have begun and too few for it to end, so the alpha
  // is caught on its way down.
  player().Frames(3);
  EXPECT_FALSE(own.optionsCanvas->receiver->OpenGet());
  EXPECT_LT(options.Get<CanvasGroup>()->Alpha(), 1);
  player().RunFor(1s);
  // Once the graph has closed, the tab's node is switched off itself, and not merely left
  // transparent.
  EXPECT_FALSE(options.IsActiveSelf());
  player().Tap("Tab4");
  // Caught again after two frames: an alpha still below 1 shows that the tab fades in anew instead
  // of appearing at once.
  player().Frames(2);
  EXPECT_LT(options.Get<CanvasGroup>()->Alpha(), 1);
  player().RunFor(1s);
  EXPECT_TRUE(own.optionsCanvas->receiver->animator->IsIn("Open"));
  EXPECT_TRUE(own.gdprOption->receiver->animator->IsIn("Open"));
  EXPECT_FLOAT_EQ(options.Get<CanvasGroup>()->Alpha(), 1);

  // Where the network's word changes, the consent row closes by its graph before it leaves the column; told again
  // while it closes, it opens from where it is.
  auto& consent = *own.gdprOption;
  consent.SetShown(false);
  // The change back must come while the graph is still closing, which is why two frames pass here
  // and not a whole second.
  player().Frames(2);
  EXPECT_TRUE(consent.receiver->animator->IsIn("Closing"));
  consent.SetShown(true);
  player().RunFor(1s);
  EXPECT_TRUE(consent.receiver->animator->IsIn("Open"));
  EXPECT_TRUE(consent.GetNode().IsActiveSelf());
  // This time the closing is left alone, and its end takes the row out of the column.
  consent.SetShown(false);
  player().RunFor(1s);
  EXPECT_FALSE(consent.GetNode().IsActiveSelf());
}

// The deletion asks first; its cancel deletes nothing.
TEST_P(ProfileLanguages, CancellingTheDeletionQuestionDeletesNothing) {
  Launch();
  OpenOptions();
  // The deletion is the last row, so the column is dragged far down before the tap.
  player().DragBy("Options/Column", {0, -900});
  player().Tap("DeleteAccount");
  player().Wait(Localize("ACCOUNT_DELETE_YES"));
  Stage(std::string("delete-question-") + GetParam());
  auto& modal = *Scenes().Root()->GetAllInChildren<ui::PopupModal>().at(0);
  // Cancel must sit on the left button. The tap below goes by the text and would not notice if the
  // two buttons had changed sides.
  EXPECT_EQ(modal.TextBtnLeft->GetText(), Localize("COMMON_CANCEL"));
  player().Tap(Localize("COMMON_CANCEL"));
  player().RunFor(1s);
  EXPECT_EQ(Calls("DeleteAccount"), 0u);
}

// The pencil asks for a new name: what is typed replaces the old one, and leaving at once keeps it.
TEST_P(ProfileLanguages, TheNicknameTypedAfterThePencilReplacesTheOldOne) {
  Launch();
  // Marks the explanation as already seen. Without it the pencil would bring up the popup, and the
  // letters typed next would not reach the field.
  Prefs().SetInt("NameEditedOnce-5001", 1);
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("EditNickname");
  // Typed with no key pressed to erase: reading exactly "Camille" afterwards shows that the old
  // name was replaced and not added to.
  player().Type("Camille");
  EXPECT_EQ(player().Read("Editing/Field"), "Camille");
  player().Press(Key::Enter);
  player().Wait(Localize("POPUP_EDIT_NICKNAME_SUCCESS_TITLE"));
  // Looks into the server's own record, to show that the name was accepted there and not just
  // drawn on the screen.
  EXPECT_EQ(driver->StandIn().Shared<standin::World>().Find(5001)->nickname, "Camille");
  player().Tap(Localize("POPUP_EDIT_NICKNAME_SUCCESS_TITLE"));
  player().RunFor(1s);
  // A tap in the field puts the caret where it falls, and typing then adds there.
  player().Tap("Editing/Field");
  // Where the tap puts the caret depends on the point touched, so End moves it behind the last
  // letter before the "!" is typed.
  player().Press(Key::End);
  player().Type("!");
  EXPECT_EQ(player().Read("Editing/Field"), "Camille!");
}

// A goal reads right for one as for many: no "(s)" on any trophy.
TEST_P(ProfileLanguages, TheTrophiesGoalsNeedNoBracketedPlural) {
  // One trophy has a goal of 1, the case where a plural would read wrong, and the other a goal of
  // 5 with 2 reached, which the progress must show as "2/5".
  Launch({R"(profile achievements [{"id":1,"cid":1,"cv":0,"tv":1,"o":1},{"id":3,"cid":1,"cv":2,"tv":5,"o":2}])"});
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("Tab2");
  player().Wait("Trophy/Goal");
  player().RunFor(1s);
  Stage(std::string("trophies-") + GetParam());
  const auto goals = TextsInSight(player(), "Trophies", "Trophy/Goal");
  // Stops the test when a row is missing, since goals[0] and at(1) below rely on both.
  ASSERT_EQ(goals.size(), 2u);
  for (const std::string& goal : goals) EXPECT_THAT(goal, testing::Not(HasSubstr("(s)"))) << goal;
  EXPECT_THAT(goals[0], HasSubstr("1"));
  EXPECT_EQ(TextsInSight(player(), "Trophies", "Trophy/Progress").at(1), "2/5");
}

// The friends' tab bounces and its list comes in, and the history comes in, by their graphs.
TEST_P(ProfileLanguages, TheFriendsAndTheHistoryComeInByTheirGraphs) {
  Launch({"player friends [1003]", R"(player transactions [{"Date":"01/12/2026","Desc":"Gift","ChipsAmount":1}])"});
  player().Tap("Portrait");
  Opened("profile");
  player().Tap("Tab1");
  EXPECT_TRUE(player().Wait("Tab1").Get<Animator>()->IsIn("Clicked"));
  player().Wait("Friend/Name");
  Opened("friends");
  EXPECT_TRUE(player().Wait("Friends/Container").Get<Animator>()->IsIn("ShowPopup"));
  player().Tap("Tab3");
  player().Wait("Transaction/Value");
  Opened("transactions");
  // The graph's opening fades it in.
  const auto* fade = Own().transactionHistory->animator->GetNode().Get<CanvasGroup>();
  // The alpha is read through this pointer next, so a missing component has to end the test here.
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileLanguages, testing::Values("en_US", "fr_FR"));

// One refused name. The name is typed into the field and also names the stage; popup is the title
// that is waited for and then tapped to close; an empty message means that no text is checked.
struct Refusal {
  std::string name;
  const char* popup;
  const char* message;
};

class NicknameRefusal : public ProfileJourney, public testing::WithParamInterface<Refusal> {};

TEST_P(NicknameRefusal, ShowsItsPopupAndPutsTheNameBack) {
  // For the name "unknown" the server is set to answer with status 7, which the client does not
  // expect. In the other cases the status is left at 0 and the refusal follows from the name
  // typed.
  Launch({"player nicknameStatus " + std::string(GetParam().name == "unknown" ? "7" : "0")});
  Prefs().SetInt("NameEditedOnce-5001", 1);
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("EditNickname");
  for (int erased = 0; erased < 10; ++erased) player().Press(Key::Backspace);
  player().Type(GetParam().name);
  player().Press(Key::Enter);
  player().Wait(GetParam().popup);
  Stage(GetParam().name);
  if (*GetParam().message) EXPECT_TRUE(player().Sees(GetParam().message));
  player().Tap(GetParam().popup);
  player().RunFor(1s);
  EXPECT_EQ(player().Read("Editing/Field"), "Guest 5001");
  // One call goes out even for "ab", below the minimum of 3, and for "averyverylongname", whose 17
  // characters exceed the maximum of 16: the client sends the name and shows the refusal
  // afterwards.
  EXPECT_EQ(Calls("UpdateUserNickname"), 1u);
  const auto errors = TakeErrors();
  // The comparison gives 1 for "unknown" and 0 otherwise, so the status must be logged exactly
  // once in that case and not at all for the refusals that the client knows.
  EXPECT_EQ(std::ranges::count(errors, "EditNickName Unexpected WS Status Code : 7"), GetParam().name == "unknown");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NicknameRefusal,
    testing::Values(Refusal{"idiot", "Nickname refused", "This nickname is not allowed. Please choose another one."},
                    Refusal{"ab", "Nickname refused", "Your nickname needs at least 3 characters."},
                    Refusal{"averyverylongname", "Nickname refused", "Your nickname can have at most 16 characters."},
                    Refusal{"unknown", "Nickname refused",
                            "Your nickname could not be changed. Please try again later."}));

// A fault, the server call it is laid on, and the error that the client must log for it.
struct Failure {
  const char* fault;
  const char* call;
  const char* message;
};

class FailedRead : public ProfileJourney, public testing::WithParamInterface<Failure> {};

TEST_P(FailedRead, ClosesWithoutAPopupAndHidesTheSpinner) {
  const auto [fault, call, message] = GetParam();
  Launch({fmt::format("{} {} always", fault, call)});
  player().Tap("Portrait");
  // Nothing is meant to appear, so there is nothing to wait for. The time is generous so that a
  // late sheet, popup or spinner would be caught.
  player().RunFor(20s);
  EXPECT_FALSE(player().Sees(kClose));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_THAT(TakeErrors(), Contains(message));
  // Tapping a tile of the lobby shows that nothing invisible has been left over it to catch the
  // touches.
  player().Tap("ZediviTile");
}

// Each of the three reads is tried both as a call that fails and as an answer that cannot be read;
// the logged message depends on the call and not on the kind of fault.
INSTANTIATE_TEST_SUITE_P(Reads, FailedRead,
                         testing::Values(Failure{"fail", "GetUserProfile", "Error network get profile"},
                                         Failure{"fail", "GetCurrentSeasonStats", "Error in current season stats"},
                                         Failure{"fail", "GetHistoricalStats", "Error in historical stats"},
                                         Failure{"garbage", "GetUserProfile", "Error network get profile"},
                                         Failure{"garbage", "GetCurrentSeasonStats", "Error in current season stats"},
                                         Failure{"garbage", "GetHistoricalStats", "Error in historical stats"}));

// A fault, the list's call it is laid on, and the tab whose showing makes that call.
struct ListFailure {
  const char* fault;
  const char* call;
  const char* tab;
};

class FailedList : public ProfileJourney, public testing::WithParamInterface<ListFailure> {};

// A list whose call fails ends its wait under the client's popup, whose closing starts the lobby again: the spinner
// outlives neither. One whose answer does not read ends its wait too, and that is only logged: the player stays.
TEST_P(FailedList, EndsItsWait) {
  const auto [fault, call, tab] = GetParam();
  Launch({fmt::format("{} {} always", fault, call)});
  player().Tap("Portrait");
  Opened("stats");
  player().Tap(tab);
  // Decides which of the two endings is expected. The string_view makes this a comparison of
  // characters and not of pointers.
  const bool failed = std::string_view(fault) == "fail";
  if (failed) {
    // The popup may be long in coming, so up to 120 seconds are allowed; the wait ends as soon as
    // it shows.
    player().Wait("Connection problem", 120s);
  } else {
    player().RunFor(20s);
    EXPECT_FALSE(player().Sees("Connection problem"));
  }
  player().RunFor(1s);
  Stage(fmt::format("{}-{}", fault, call));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // The fault is lifted before the popup is closed, because closing it starts the lobby again,
  // which should then meet a server that answers normally.
  Do("standin clear");
  if (failed) {
    player().Tap("PopupNotification");
    WaitForChooser();
    // The spinner is looked for once more after the restart, to catch one that the new lobby would
    // have taken over or shown again.
    player().RunFor(2s);
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  } else {
    EXPECT_TRUE(player().Sees(tab));
  }
  // Either text will do: an error that names the call, or one that carries the server's own words
  // for a failure it was told to make.
  EXPECT_THAT(TakeErrors(), Contains(testing::AnyOf(HasSubstr(call), HasSubstr("told to fail"))));
}

INSTANTIATE_TEST_SUITE_P(Lists, FailedList,
                         testing::Values(ListFailure{"fail", "GetUserAchievements", "Tab2"},
                                         ListFailure{"garbage", "GetUserAchievements", "Tab2"},
                                         ListFailure{"fail", "GetTransactionHistory", "Tab3"},
                                         ListFailure{"garbage", "GetTransactionHistory", "Tab3"}));

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

// Tells when the other player's sheet is open, as kClose does for the player's own, which stays
// beneath it.
constexpr char kOther[] = "PlayerProfileOther/Top/Close";

class OtherProfileJourney : public ProfileJourney {
 protected:
  /// From the player's own profile, through the friends' tab, to the first friend's.
  void OpenFriend(const std::string& stage) {
    player().Tap("Portrait");
    Opened("own");
    player().Tap("Tab1");
    player().Wait("Friend/Name");
    player().RunFor(1s);
    player().Tap("ShowProfile");
    player().Wait(kOther);
    player().RunFor(1s);
    Stage(stage);
  }
};

// Another player's name is read as a name: no field is drawn around it, where the player's own sits in one.
TEST_F(OtherProfileJourney, AnotherPlayersNameShowsWithoutTheLookOfAField) {
  for (const char* locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Launch({"player friends [1003]"}, {.locale = locale});
    OpenFriend(std::string("friend-name-") + locale);
    // The plate is the shape on the node of the name's input field; whether it is enabled decides
    // if the name looks like a field.
    const auto plate = [](const profile::PlayerProfileScript& view) {
      return view.inputFieldManager->GetNode().Get<Shape>()->IsEnabled();
    };
    EXPECT_FALSE(
        plate(Scenes().Root()->Context().Resolve<profile::OtherProfilePanel>(profile::kPlayerProfileOther).View()));
    EXPECT_FALSE(player().CanTap("PlayerProfileOther/Top/Nickname/Editing/Field"));
    // The player's own sheet is the counterpart: with its plate enabled, the check above is known
    // to tell the two looks apart.
    EXPECT_TRUE(plate(*The<profile::OwnProfilePanel>().View().playerProfileScript));
  }
}

TEST_F(OtherProfileJourney, AFriendsProfileShowsTheirClubAndTurnsItsButtonAtARemovalAndAnInvitation) {
  Launch({"player friends [1003]"});
  OpenFriend("friend");
  EXPECT_EQ(player().Read("Actions/Club/Name"), "Club: Les As");
  // The club's details are read once for the opening.
  EXPECT_EQ(Calls("GetClubOverview"), 1u);
  EXPECT_FALSE(player().Sees("Actions/NoClub"));
  EXPECT_FALSE(player().CanTap("PlayerProfileOther/Top/EditNickname"));
  EXPECT_FALSE(player().Sees("PlayerProfileOther/Top/Navigation"));
  EXPECT_FALSE(player().Sees("Actions/Recruit"));

  player().Tap("Remove friend");
  player().Wait("No");
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(Calls("RemoveFriend"), 0u);
  // Reading the list also empties it. This call throws away what was sent before, so that the
  // check after the removal sees that one message alone.
  SentChannels(kListChanged);
  player().Tap("Remove friend");
  player().Tap("Yes");
  player().Wait("Add as a friend");
  EXPECT_EQ(Calls("RemoveFriend"), 1u);
  // The server hears of each change of the player's friends, on the lobby's channel.
  EXPECT_THAT(SentChannels(kListChanged), ElementsAre(standin::kLobbyChannel));

  // With no room left for a friend, the invitation is refused with the quota and the name.
  Do("standin lobby mb 0");
  player().Tap("Add as a friend");
  player().Wait("Too many friends");
  Stage("max-buddies");
  EXPECT_TRUE(player().Sees("You cannot have more than 200 friends. Remove one to invite Léa."));
  player().Tap("Too many friends");
  player().RunFor(1s);
  // A refused invitation changes no list of friends, so nothing may be announced for it.
  EXPECT_THAT(SentChannels(kListChanged), IsEmpty());
  Do("standin lobby mb 200");
  player().Tap("Add as a friend");
  player().Wait("Invitation sent");
  EXPECT_FALSE(player().Sees("Add as a friend"));
  // The refused invitation counts too: the client sent it and learnt of the quota from the answer.
  EXPECT_EQ(Calls("AddFriend"), 2u);
  EXPECT_THAT(SentChannels(kListChanged), ElementsAre(standin::kLobbyChannel));

  // Closing it shows the player's own profile again.
  player().Tap(kOther);
  player().WaitGone(kOther);
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kClose));
}

TEST_F(OtherProfileJourney, TheClubsCoatOfArmsIsDrawnAndItsUseGivenBackAsTheProfileCloses) {
  Launch({"player friends [1003]"});
  std::vector<int64_t> drawn, released;
  // Declared after the two vectors, so destroyed before them; the callbacks write to those vectors
  // by reference.
  Subscription requests, releases;
  Container& lobby = Scenes().Root()->Context();
  // Both streams are followed before the profile opens, since the request for the coat of arms
  // goes out during the opening and would otherwise be missed.
  requests = lobby.Resolve<clubs::ICoatOfArmImageHighRequestStream>().Subscribe(
      [&](const clubs::CoatOfArmImageRequest& request) { drawn.push_back(request.IdCoatOfArm); });
  releases = lobby.Resolve<clubs::ICoatOfArmDecreaseClubMaterialHighUseStream>().Subscribe(
      [&](int64_t club) { released.push_back(club); });
  OpenFriend("club coat of arms");
  EXPECT_TRUE(player().Sees("Actions/Club/Coat"));
  EXPECT_FALSE(player().Sees("Actions/Club/CoatOfArms"));
  // Exactly one request, and the test stops otherwise, because the final comparison expects one
  // release for it.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(released.empty());
  player().Tap(kOther);
  player().WaitGone(kOther);
  player().RunFor(1s);
  // Comparing the lists checks the number and the club together: a use released twice, not at all,
  // or for another club would fail.
  EXPECT_EQ(released, drawn) << "one use given back";
}

TEST_F(OtherProfileJourney, APlayerInNoClubShowsTheNoClubAreaAndCallsNothing) {
  Launch({"player friends [1012]"}, {.locale = "fr_FR"});
  OpenFriend("no-club-fr");
  EXPECT_TRUE(player().Sees("Actions/NoClub"));
  EXPECT_FALSE(player().Sees("Actions/Club"));
  EXPECT_EQ(Calls("GetClubOverview"), 0u);
  EXPECT_TRUE(player().Sees("Retirer des amis"));

  // A stored date that does not read counts as a report made now, from which the hour runs.
  Prefs().SetString("LastReportedDateForPlayer-1012", "28/12/2026 10:00:00");
  player().Tap("Actions/Report");
  player().Wait("Vous venez de signaler ce joueur.");
  // The report is turned down before any call, because the unreadable date was taken as one made
  // just now.
  EXPECT_EQ(Calls("ReportAbuse"), 0u);
  // The stored text must now read as an integer. Had the unreadable one been kept, the hour would
  // have started over at each attempt and not run out.
  EXPECT_TRUE(ParseInt64(Prefs().GetString("LastReportedDateForPlayer-1012")).has_value());
}

TEST_F(OtherProfileJourney, AReportIsSentOnceAnHourAndARefusedOneIsOfferedAgain) {
  Launch({"player friends [1003]", "profile reportTaken false"});
  OpenFriend("friend");
  player().Tap("Actions/Report");
  player().Wait("Report this player for their behavior?");
  Stage("report-question");
  player().Tap("Yes");
  player().Wait("The report could not be sent. Please try again.");
  // The refusal is logged with the id of the player reported.
  EXPECT_THAT(TakeErrors(), Contains("Error on ReportPlayer : 1003"));
  player().Tap("Report a player");
  player().RunFor(1s);

  Do("standin profile reportTaken true");
  // The question comes up again, which shows that the refused report did not start the hour.
  player().Tap("Actions/Report");
  player().Wait("Report this player for their behavior?");
  player().Tap("Yes");
  player().Wait("Thank you. We will look into it.");
  player().Tap("Report a player");
  player().RunFor(1s);
  // Both the refused report and the accepted one reached the server.
  EXPECT_EQ(Calls("ReportAbuse"), 2u);
  EXPECT_TRUE(Prefs().Has("LastReportedDateForPlayer-1003"));

  player().Tap("Actions/Report");
  player().Wait("You have just reported this player.");
  Stage("report-already-done");
  // Still two: the third attempt was answered by the client, from the date it had stored.
  EXPECT_EQ(Calls("ReportAbuse"), 2u);
}

// The hour between two reports runs on the servers' clock: the device's, set two hours ahead, does not end it.
TEST_F(OtherProfileJourney, TheHourBetweenReportsRunsOnTheServersClock) {
  Launch({"player friends [1003]"});
  OpenFriend("friend-report");
  player().Tap("Actions/Report");
  player().Wait("Report this player for their behavior?");
  player().Tap("Yes");
  player().Wait("Thank you. We will look into it.");
  player().Tap("Report a player");
  player().RunFor(1s);
  // Two hours exceed the one-hour limit, so a client going by the device's clock would now let a
  // second report through.
  driver->GetHost().SetWallClockShift(std::chrono::hours(2));
  player().Tap("Actions/Report");
  player().Wait("You have just reported this player.");
  EXPECT_EQ(Calls("ReportAbuse"), 1u);
}

TEST_F(OtherProfileJourney, ARecruitmentShowsTheSentMarkerOrTheRefusalWithTheName) {
  Launch({"player friends [1003]", "profile recruitable [1003]"});
  // The recruit button's intents are the other profile's controller itself, whichever asks for them.
  Container& lobby = Scenes().Root()->Context();
  // The cast to the interface matters: a base may lie at another address than the whole object,
  // and both pointers must be of the interface's type to be compared.
  EXPECT_EQ(&lobby.Resolve<users::IPlayerProfileRecruitPlayerStream>(),
            static_cast<users::IPlayerProfileRecruitPlayerStream*>(
                &lobby.Resolve<profile::PlayerProfileOtherPlayerController>()));
  OpenFriend("recruitable");
  player().Tap("Recruit");
  player().Wait("Recruitment sent");
  // The button gives way to the marker, so the same player cannot be asked twice from this sheet.
  EXPECT_FALSE(player().Sees("Actions/Recruit"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(Calls("SendRecruitUserRequest"), 1u);

  // The friend's sheet is closed and opened again between the cases below, which brings the
  // recruit button back. The player's own sheet stays open beneath on the friends' tab, so
  // "ShowProfile" is in reach at once.
  player().Tap(kOther);
  player().WaitGone(kOther);
  Do("standin profile recruitStatus 4");
  player().Tap("ShowProfile");
  player().Wait("Recruit");
  // The marker belongs to the opening that sent the request and must not be carried into the next.
  EXPECT_FALSE(player().Sees("Recruitment sent"));
  player().Tap("Recruit");
  // The refusal names the player, so the name has to reach the popup along with the status.
  player().Wait("Léa has not played enough games to join a club.");
  Stage("recruit-refused");
  player().Tap("Recruitment");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));

  // An answer without a status is the unknown error.
  player().Tap(kOther);
  player().WaitGone(kOther);
  Do("standin answer SendRecruitUserRequest {}");
  player().Tap("ShowProfile");
  player().Wait("Recruit");
  player().Tap("Recruit");
  player().Wait("The invitation could not be sent. Please try again.");
  Stage("recruit-unknown");
  player().Tap("Recruitment");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // Takes the fixed answer away, so that the next case meets the unreadable one and not this one.
  Do("standin clear");

  // A call whose answer does not read counts as the unknown error, and is only logged: the player stays.
  player().Tap(kOther);
  player().WaitGone(kOther);
  Do("standin garbage SendRecruitUserRequest always");
  player().Tap("ShowProfile");
  player().Wait("Recruit");
  player().Tap("Recruit");
  player().Wait("The invitation could not be sent. Please try again.");
  EXPECT_FALSE(player().Sees("Connection problem"));
  Stage("recruit-garbage");
  player().Tap("Recruitment");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(Scenes().CurrentIndex(), 1);
  Do("standin clear");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SendRecruitUserRequest")));

  // One that fails outright: the spinner hides under the client's own popup, whose closing starts the lobby again.
  player().Tap(kOther);
  player().WaitGone(kOther);
  Do("standin fail SendRecruitUserRequest always");
  player().Tap("ShowProfile");
  player().Wait("Recruit");
  player().Tap("Recruit");
  player().Wait("Connection problem", 120s);
  player().RunFor(1s);
  Stage("recruit-fail");
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // Cleared while the popup is still up, since closing it starts the lobby again.
  Do("standin clear");
  player().Tap("PopupNotification");
  WaitForChooser();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SendRecruitUserRequest")));
}

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

constexpr char kQuit[] = "ProfileHistory/Top/Quit";

class HistoryJourney : public ProfileJourney {
 protected:
  // Reaches the weeks through the league badge of the player's own sheet, then waits for the
  // panel's cross and the end of its slide.
  void OpenHistory(const std::string& stage) {
    player().Tap("Portrait");
    Opened("stats");
    player().Tap("PlayerProfile/Top/League");
    player().Wait(kQuit);
    player().RunFor(1s);
    Stage(stage);
  }
  /// The texts of the rows' labels of that name, from the top of the screen down.
  std::vector<std::string> Column(const std::string& label) { return TextsInSight(player(), "", "Row/" + label); }
  // Gives the marks between the rows of the history, from their paths: whatever lies inside a row
  // and is not the row itself, its week, its score or its league icon counts as a mark. A new kind
  // of node in a row has to be added to the exceptions, or it would be returned as a mark.
  std::vector<std::string> Marks() {
    std::vector<drive::SeenNode> seen;
    for (const auto& node : player().Screen()) {
      if (node.path.find("ProfileHistory/") != std::string::npos && node.path.find("Row/") != std::string::npos &&
          !node.path.ends_with("/Row") && !node.path.ends_with("Week") && !node.path.ends_with("Score") &&
          !node.path.ends_with("LeagueIcon")) {
        seen.push_back(node);
      }
    }
    // Sorted by the upper edge, so that the result does not rest on the order in which Screen
    // lists the nodes.
    std::ranges::sort(seen, {}, [](const drive::SeenNode& node) { return node.rect.min.y; });
    std::vector<std::string> marks;
    // Keeps the last part of the path: one that ends in "Row/Up" gives "Up".
    for (const auto& node : seen) marks.push_back(node.path.substr(node.path.rfind('/') + 1));
    return marks;
  }
};

TEST_F(HistoryJourney, TheBadgeShowsTheSeasonsWeeksNewestFirstWithHowTheLeagueMoved) {
  Launch({R"(profile periods [{"p":1,"lid":1,"s":120},{"p":2,"lid":2,"s":340},{"p":3,"lid":2,"s":410},)"
          R"({"p":4,"lid":3,"s":980}])"});
  OpenHistory("season");
  EXPECT_EQ(Column("Week"), (std::vector<std::string>{"Week 4", "Week 3", "Week 2", "Week 1"}));
  // A week is compared with the one before it: league 3 after 2 is "Up", 2 after 2 is "Stay", 2
  // after 1 is "Up". Week 1 has none before it and carries no mark, hence three marks for four
  // rows.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Up", "Stay", "Up"}));
  EXPECT_EQ(player().Read("Description/League"), "Gold");
  EXPECT_EQ(player().Read("Description/Title"), "THIS SEASON: CURRENT LEAGUE");
  EXPECT_THAT(player().Read("Description/Timer/End"), HasSubstr("("));

  player().Tap("ProfileHistory/Top/Info");
  EXPECT_THAT(driver->GetHost().openedUrls, Contains("https://zedivi.example/en/help/leagues"));

  // A second tap on the cross while it slides away changes nothing; the profile stays beneath.
  const std::vector<drive::SeenNode> seen = player().Screen();
  // The cross's place is taken before the first tap, because it moves away with the panel. The
  // result is used without a check, which holds because OpenHistory has just waited for this very
  // node.
  const Rect quit =
      std::ranges::find_if(seen, [](const drive::SeenNode& node) { return node.path.ends_with(kQuit); })->rect;
  player().Tap(kQuit);
  player().Frames(5);
  // A click at the remembered point, not a tap by name, reaches whatever lies there now. It must
  // neither close the panel twice nor fall through to the sheet below.
  player().Click(quit.Center());
  player().WaitGone(kQuit);
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kClose));
}

// A long season scrolls on a small screen, every week in reach.
TEST_F(HistoryJourney, EveryWeekOfALongSeasonIsReachedByScrollingOnASmallScreen) {
  std::string periods;
  for (int week = 1; week <= 12; ++week) {
    // Week 1 gives {"p":1,"lid":2,"s":100}; from week 2 on a comma goes in front. 1 + week % 3
    // makes the leagues run 2, 3, 1 over and over. The doubled braces are how fmt writes a single
    // one.
    periods += fmt::format(R"({}{{"p":{},"lid":{},"s":{}}})", week == 1 ? "" : ",", week, 1 + week % 3, 100 * week);
  }
  Launch({"profile periods [" + periods + "]"}, {.size = {800, 360}, .locale = "fr_FR"});
  OpenHistory("long season small");
  ExpectUsable();
  // Gathers the weeks over all the looks, since a row leaves the screen as others come in. Being a
  // set, it counts a week seen twice once.
  std::set<std::string> reached;
  const auto look = [&] {
    for (const std::string& week : Column("Week")) reached.insert(week);
  };
  look();
  // On this small screen the weeks must not all fit at first, otherwise the scrolling below would
  // prove nothing.
  EXPECT_LT(reached.size(), 12u);
  // The newest week is on top, so week 1 is at the very bottom and seeing it ends the scrolling.
  // The limit of 16 drags keeps a list that does not move from looping forever.
  for (int drag = 0; drag < 16 && !reached.contains("Semaine 1"); ++drag) {
    player().DragBy("ProfileHistory/Main/Lists/Season", {0, -100}, 30);
    player().RunFor(1s);
    look();
  }
  Stage("long season small scrolled");
  EXPECT_EQ(reached.size(), 12u);
}

// The all-time block's button opens the same panel on the past seasons, in place of the weeks.
TEST_F(HistoryJourney, TheAllTimeButtonListsThePastSeasonsInPlaceOfTheWeeks) {
  Launch({R"(profile pastSeasons [{"lid":2,"urk":12,"lk":"AUTUMN_2026"},)"
          R"({"lid":3,"urk":3,"lk":"WINTER_2026"}])"});
  player().Tap("Portrait");
  Opened("stats");
  player().Tap("AllTime/PastSeasons");
  player().Wait(kQuit);
  player().RunFor(1s);
  Stage("seasons");
  ExpectUsable();
  EXPECT_EQ(player().Read("ProfileHistory/Top/Title"), "Past seasons");
  EXPECT_EQ(Column("Rank"), (std::vector<std::string>{"Rank 12", "Rank 3"}));
  EXPECT_TRUE(player().Sees("Autumn 2026"));
  // The better of the two seasons' leagues, 2 and 3, is the one described.
  EXPECT_EQ(player().Read("Description/League"), "Gold");
  EXPECT_EQ(player().Read("Description/Title"), "BEST LEAGUE REACHED");
  EXPECT_TRUE(Column("Week").empty());
  // The back key closes it alone, and the weeks are still the league's button's.
  player().Back();
  player().WaitGone(kQuit);
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kClose));
  player().Tap("PlayerProfile/Top/League");
  player().Wait(kQuit);
  player().RunFor(1s);
  EXPECT_EQ(player().Read("ProfileHistory/Top/Title"), "This season's weeks");
  // The rows of the past seasons must be gone, not merely covered by the weeks.
  EXPECT_TRUE(Column("Rank").empty());
}

TEST_F(HistoryJourney, WithoutAPastWeekItSaysSoAndAReopeningStartsAtTheTop) {
  Launch({}, {.locale = "fr_FR"});
  OpenHistory("season-empty-fr");
  EXPECT_TRUE(player().Sees("Aucune semaine de cette saison n’est encore terminée."));
  EXPECT_TRUE(Column("Week").empty());
  auto& weeks = *The<profile::ProfileHistoryPanel>().History().seasonManagerList;
  // Without a week the scrolled content has no height at all, so there is no blank space to scroll
  // through.
  EXPECT_EQ(weeks.scrollRect->content->Size().y, 0);
  player().Back();
  player().WaitGone(kQuit);

  std::string periods = "profile periods [";
  // Fourteen weeks, more than the screen holds, so that the list has to move its rows about as it
  // scrolls.
  for (int week = 1; week <= 14; ++week)
    periods += fmt::format(R"({}{{"p":{},"lid":2,"s":{}}})", week > 1 ? "," : "", week, week * 10);
  Do("standin " + periods + "]");
  player().Tap(kClose);
  player().WaitGone(kClose);
  OpenHistory("season-long");
  EXPECT_EQ(Column("Week").front(), "Semaine 14");
  // The content is as tall as the fourteen weeks together. The reference taken during the first
  // opening is still used here, so the list has to outlive the panel's closing.
  EXPECT_EQ(weeks.scrollRect->content->Size().y, 14 * weeks.sizeElem);
  player().DragBy("ProfileHistory/Main/Lists/Season", {0, -500});
  player().RunFor(2s);
  EXPECT_NE(Column("Week").front(), "Semaine 14");
  // Scrolling moved rows from the top to the bottom; closing puts them back in their first order and places.
  const auto firstLayout = [&weeks] {
    // First the numbers must agree, which also keeps the indexing below within both lists; then
    // each place must hold the same row as at first, at the position saved for it.
    if (weeks.originalItems->size() != weeks.savedItems.size()) return false;
    for (size_t row = 0; row < weeks.savedItems.size(); ++row) {
      if ((*weeks.originalItems)[row].Get() != weeks.savedItems[row].Get() ||
          weeks.savedItems[row]->ExposedTransform->LocalPosition() != weeks.savedPosition[row]) {
        return false;
      }
    }
    return true;
  };
  // firstLayout dereferences this, so it has to be set before the first call.
  ASSERT_TRUE(weeks.originalItems);
  // The drag must have disturbed the layout, otherwise finding it in order after the closing would
  // say nothing.
  EXPECT_FALSE(firstLayout());
  player().Tap(kQuit);
  player().WaitGone(kQuit);
  player().RunFor(1s);
  EXPECT_TRUE(firstLayout());
  // The scrolled content is back at its origin too, which is what makes the reopened list start at
  // its top.
  EXPECT_EQ(weeks.scrollRect->content->AnchoredPosition(), Vec2{});
  player().Tap(kClose);
  player().WaitGone(kClose);
  OpenHistory("season-reopened");
  EXPECT_EQ(Column("Week").front(), "Semaine 14");
}

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

constexpr char kMenuClose[] = "CustomAvatarMenu/Header/Close";

class AvatarMenuJourney : public ProfileJourney {
 protected:
  // Goes through the portrait in the player's own sheet, so that sheet stays open beneath the menu
  // and shows again when the menu closes.
  void OpenMenu(const std::string& stage) {
    player().Tap("Portrait");
    Opened("stats");
    player().Tap("PlayerProfile/Top/Portrait");
    player().Wait(kMenuClose);
    player().RunFor(1s);
    Stage(stage);
  }
  // Counts the avatars whose face carries the "done" icon, that is, the ones marked as worn. The
  // path alone is not enough, since the same node may hold another icon.
  size_t Marks() {
    return std::ranges::count_if(player().Screen(), [](const drive::SeenNode& node) {
      return node.path.ends_with("Avatar/Container/Face/Icon") && node.text == ui::icons::kDone;
    });
  }
  /// The names of the categories whose selection mark shows.
  std::vector<std::string> MarkedCategories() {
    std::vector<std::string> marked;
    for (const auto* tab : Scenes().Root()->GetAllInChildren<profile::AvatarCategoryButtonExposer>()) {
      // Asks for the state in the whole hierarchy, so a mark that is on inside a hidden button is
      // left out.
      if (tab->selected->IsActiveInHierarchy()) marked.push_back(tab->text->GetText());
    }
    return marked;
  }
};

TEST_F(AvatarMenuJourney, AnAvatarIsWornAndAFrameBoughtTakenOffAndWornAgain) {
  Launch();
  OpenMenu("avatars");
  EXPECT_EQ(Calls("GetCustomizationShop"), 1u);
  EXPECT_EQ(Calls("GetUsersLeagueId"), 1u);
  EXPECT_EQ(Marks(), 0u);
  const std::vector<std::string> first = MarkedCategories();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first.front(), "Frames");
  player().Tap("AvatarGrid/Content/Row/Avatar/Container");
  player().WaitUntil("the mark", [&] { return Marks() == 1; });
  EXPECT_EQ(Calls("UpdateAvatar"), 1u);

  player().Tap("Frames");
  player().Wait("8,000");
  // The shown category's button alone carries the mark.
  EXPECT_THAT(MarkedCategories(), testing::ElementsAre("Frames"));
  Stage("frames");
  // Not enough chips: nothing is sent.
  player().Tap("8,000");
  player().Wait("You do not have enough chips for this frame.");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  // The client itself turns the purchase down: 8,000 is more than the 5,000 chips the player has,
  // so no call goes out.
  EXPECT_EQ(Calls("PurchaseFrame"), 0u);
  // Locked until the Gold league.
  player().Tap("FrameGrid/Content/Row/Frame/Container/Face/Lock/Icon");
  // The tap above goes to a lock without saying which frame it belongs to, so the popup of either
  // league is accepted.
  player().WaitUntil("the league's popup", [&] {
    return player().Sees("This frame unlocks in the Gold league.") ||
           player().Sees("This frame unlocks in the Diamond league.");
  });
  player().Tap("PopupNotification");
  player().RunFor(1s);

  // The back key leaves the purchase without buying; yes buys and wears it.
  player().Tap("1,000");
  player().Wait("Buy this frame?");
  Stage("purchase");
  player().Back();
  player().RunFor(1s);
  EXPECT_EQ(Calls("PurchaseFrame"), 0u);
  player().Tap("1,000");
  player().Tap("Buy");
  // "Take off" shows that the frame is worn as soon as it is bought, with no further tap.
  player().Wait("Take off");
  EXPECT_EQ(Calls("PurchaseFrame"), 1u);
  // 5,000 less the price of 1,000.
  EXPECT_EQ(MainConfig().GetInt("NbChips"), 4000);
  player().Tap("Take off");
  player().Wait("Wear");
  player().Tap("Wear");
  player().Wait("Take off");
  // One call for taking the frame off and one for wearing it again; the purchase put it on without
  // a call of this kind.
  EXPECT_EQ(Calls("UpdateFrame"), 2u);

  player().Back();
  player().WaitGone(kMenuClose);
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap(kClose));
  // The top bar counted the chips down.
  player().Tap(kClose);
  player().WaitGone(kClose);
  EXPECT_EQ(player().Read("Amount"), "4,000");
}

/// One choice is carried out at a time: a tap made while a choice is being saved is lost, and the next tap, once it
/// is saved, is sent at once, the avatar already worn as well.
TEST_F(AvatarMenuJourney, ATapDuringAChoiceIsLostAndTheNextOneIsSentAtOnce) {
  Launch();
  OpenMenu("avatars-taps");
  std::vector<Vec2> cells;
  // The cells share one path, so they are told apart by their centres, and the later clicks go to
  // those points. This holds as long as the grid is not scrolled.
  for (const drive::SeenNode& seen : player().Screen()) {
    if (seen.tap && seen.path.ends_with("Avatar/Container")) cells.push_back(seen.rect.Center());
  }
  ASSERT_GE(cells.size(), 2u);
  const auto sent = [&] { return driver->StandIn().Calls("UpdateAvatar"); };
  // Takes the last call sent, so it may be used only once a choice has gone out; back() on an
  // empty list is undefined.
  const auto lastSent = [&] { return sent().back().body["avatarId"].ToText().value_or(""); };
  const auto worn = [&] { return driver->StandIn().Shared<standin::World>().Me().avatarId; };

  player().Click(cells[0]);
  player().WaitUntil("the first choice", [&] { return Marks() == 1; });
  const std::string first = lastSent();
  // Saved: the next tap goes out at once.
  player().Click(cells[1]);
  player().RunFor(300ms);
  ASSERT_EQ(sent().size(), 2u);
  const std::string second = lastSent();
  EXPECT_NE(first, second);
  // Waits until the server has the second avatar, then a little more for the client to hear the
  // answer. A tap made earlier would fall within the saving and be lost.
  player().WaitUntil("the second choice saved", [&] { return worn() == second; });
  player().RunFor(300ms);

  // While a choice is being saved, a tap on another avatar is not heard, then or later.
  Do("standin stall UpdateAvatar 1 2");
  player().Click(cells[0]);
  player().RunFor(300ms);
  ASSERT_EQ(sent().size(), 3u);
  // Falls while the third choice is still being saved. The five seconds that follow are there to
  // let a tap that had been kept show itself as a fourth call.
  player().Click(cells[1]);
  player().RunFor(5s);
  EXPECT_EQ(sent().size(), 3u) << "a tap made during the saving was kept";
  EXPECT_EQ(worn(), first);

  // The avatar worn is sent again when it is chosen again.
  player().Click(cells[0]);
  player().RunFor(300ms);
  // The avatar sent here is the one already worn, and it still makes a call, which also proves
  // that the menu listens again after the delay.
  EXPECT_EQ(sent().size(), 4u);
  EXPECT_EQ(lastSent(), first);
}

/// A cell squeezes under the tap, with one click's sound, and its choice goes out once the squeeze is over; a tab
/// clicks too.
TEST_F(AvatarMenuJourney, ATappedCellSqueezesThenSendsItsChoice) {
  Launch();
  OpenMenu("avatars-squeeze");
  auto& played = driver->GetHost().silentSpeaker.played;
  const auto cells = Scenes().Root()->GetAllInChildren<profile::AvatarListGridCellExposer>();
  ASSERT_FALSE(cells.empty());
  // The least scale of any cell.
  const auto squeezed = [&] {
    // Starts from the full scale, so a result below 1 means that some cell is squeezed at this
    // moment.
    float least = 1;
    for (const auto* cell : cells) least = std::min(least, cell->button->root->Scale().x);
    return least;
  };
  // Empties the record, so that the sounds of opening the menu are not counted with the tap's.
  played.clear();
  player().Tap("AvatarGrid/Content/Row/Avatar/Container");
  float least = squeezed();
  const Seconds tapped = UnscaledTime();
  // Goes frame by frame and keeps the smallest scale met, since the squeeze is too short to be
  // caught by one later look. The loop stops in the frame that sends the choice, or after a second
  // if none is sent.
  while (Calls("UpdateAvatar") == 0 && UnscaledTime() - tapped < 1s) {
    player().Frames();
    least = std::min(least, squeezed());
  }
  EXPECT_LT(least, 0.99f);
  // Read in the frame that sent the choice: every cell must be back at its full scale by then.
  EXPECT_EQ(squeezed(), 1) << "the choice went out before the squeeze was over";
  EXPECT_EQ(Calls("UpdateAvatar"), 1u);
  EXPECT_EQ(std::ranges::count(played, "click"), 1);

  player().WaitUntil("the mark", [&] { return Marks() == 1; });
  played.clear();
  player().Tap("Frames");
  player().Wait("8,000");
  EXPECT_EQ(std::ranges::count(played, "click"), 1);
}

TEST_F(AvatarMenuJourney, TheLinkOpensItOnceAndItOpensAgainAfterItsClosing) {
  Launch({}, {.locale = "fr_FR"});
  auto& links = Scenes().Root()->Context().Resolve<lobby::DeeplinkManagerScript>();
  links.CheckInGameLink("/custom-avatar/");
  // The second link comes while the first is still opening the menu and must be ignored, hence a
  // single call to the shop.
  links.CheckInGameLink("/custom-avatar/");

  player().Wait(kMenuClose);
  player().RunFor(1s);
  Stage("menu-fr");
  EXPECT_EQ(Calls("GetCustomizationShop"), 1u);
  player().Tap(kMenuClose);
  player().WaitGone(kMenuClose);
  player().RunFor(1s);
  links.CheckInGameLink("/custom-avatar/");
  player().Wait(kMenuClose);
  // Once the menu is closed the link works anew and the shop is read again.
  EXPECT_EQ(Calls("GetCustomizationShop"), 2u);
}

TEST_F(AvatarMenuJourney, ALoadOfMoreThanFiveSecondsClosesItSilently) {
  Launch({"stall GetCustomizationShop"});
  auto& links = Scenes().Root()->Context().Resolve<lobby::DeeplinkManagerScript>();
  links.CheckInGameLink("/custom-avatar/");
  // Seven seconds, past the five that a load is given.
  player().RunFor(7s);
  EXPECT_FALSE(player().Sees(kMenuClose));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // With the delay gone the same link must open the menu, which shows that the load given up left
  // nothing behind to block the next.
  Do("standin clear");
  links.CheckInGameLink("/custom-avatar/");
  player().Wait(kMenuClose);
}

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

class ProfileMonkeyJourney : public ProfileJourney {};

TEST_F(ProfileMonkeyJourney, RandomInputOverTheOpenProfileAndMenuLogsNoError) {
  Launch({"player friends [1003]"});
  player().Tap("Portrait");
  Opened("monkey-profile");
  player().Monkey(150);
  player().RunFor(3s);
  // The monkey may have left the lobby, for a table or a game's search.
  Do("goto lobby");
  // The menu is opened by its link, which does not depend on what the random input left open in
  // the lobby.
  Scenes().Root()->Context().Resolve<lobby::DeeplinkManagerScript>().CheckInGameLink("/custom-avatar/");
  player().RunFor(2s);
  player().Monkey(150);
  player().RunFor(3s);
}

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

class PartnerAvatarJourney : public AvatarMenuJourney {};

TEST_F(PartnerAvatarJourney, WithAFacebookAccountItsPictureIsWornAndNoAvatarIsMarked) {
  Launch();
  player().Tap("Burger");
  player().Tap("Online/Options");
  Opened("options");
  player().Tap("LoginFacebook/Button");
  player().Wait("Your Facebook account is linked");
  player().Tap("PopupNotification");
  // Both the tile and the burger have to take a tap before going on, so that the popup and the
  // options' sheet are known to be out of the way.
  player().WaitUntil("the lobby", [&] { return player().CanTap("ZediviTile") && player().CanTap("Burger"); });
  OpenMenu("partner");
  EXPECT_TRUE(player().Sees("CustomAvatarMenu/Header/Facebook/Picture"));
  EXPECT_FALSE(player().Sees("CustomAvatarMenu/Header/Google/Picture"));
  // An avatar is worn first, so that there is a mark for the partner's picture to take away.
  player().Tap("AvatarGrid/Content/Row/Avatar/Container");
  player().WaitUntil("the mark", [&] { return Marks() == 1; });
  player().Tap("UsePartner");
  player().WaitUntil("no mark", [&] { return Marks() == 0; });
  const auto calls = driver->StandIn().Calls("UpdatePictureType");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().body["pictureType"].ToInt(), 1);
}

// The partner's picture shown in the header is freed as the menu closes; the shared default one stays.
class PartnerPictureJourney : public AvatarMenuJourney, public testing::WithParamInterface<bool> {};

TEST_P(PartnerPictureJourney, TheDownloadedPictureGoesWithTheMenuAndTheDefaultStays) {
  const bool withPicture = GetParam();
  Launch();
  auto& me = driver->StandIn().Shared<standin::World>().Me();
  me.pictureType = users::PictureType::PictureUrl;
  // The server's record is changed before the account is linked, so the menu meets the address of
  // a picture in one run and no address in the other.
  me.pictureUrl = withPicture ? driver->StandIn().UrlOf("/pictures/owl.png") : "";
  player().Tap("Burger");
  player().Tap("Online/Options");
  Opened("options");
  player().Tap("LoginFacebook/Button");
  player().Wait("Your Facebook account is linked");
  player().Tap("PopupNotification");
  player().WaitUntil("the lobby", [&] { return player().CanTap("ZediviTile") && player().CanTap("Burger"); });
  OpenMenu(withPicture ? "partner-picture" : "partner-default");
  // Keeps a handle of its own to the sprite. After the menu has closed, that handle tells whether
  // the picture still exists.
  const Sprite shown =
      Scenes().Root()->GetAllInChildren<profile::CustomAvatarMenuExposer>().at(0)->facebookAvatar->GetSprite();
  const Sprite defaultAvatar = The<users::IUsersAvatarService>().GetUserAvatar("");
  ASSERT_TRUE(shown);
  // With a picture to download, the header must show something other than the default avatar;
  // without one, the default itself.
  EXPECT_EQ(shown == defaultAvatar, !withPicture);
  player().Back();
  player().WaitGone(kMenuClose);
  player().RunFor(1s);
  // The handle tests false once its picture is freed. The downloaded one must be gone with the
  // menu, while the default, shared with other screens, must remain.
  EXPECT_EQ(static_cast<bool>(shown), !withPicture);
  EXPECT_TRUE(defaultAvatar);
}

// Names the two runs, which would otherwise be told apart by a bare number.
INSTANTIATE_TEST_SUITE_P(Partner, PartnerPictureJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "Downloaded" : "Default"; });

}  // namespace
}  // namespace zedivi

namespace zedivi {
namespace {

// The server's answer to a purchase, the chips that the top bar must show in the end, and the
// popup expected; an empty popup means that none is looked for.
struct PurchaseAnswer {
  const char* answer;
  int chips;
  const char* popup;
};

class FramePurchaseAnswer : public AvatarMenuJourney, public testing::WithParamInterface<PurchaseAnswer> {};

TEST_P(FramePurchaseAnswer, CountsTheChipsOnlyForAFrameBoughtNow) {
  const auto [answer, chips, popup] = GetParam();
  Launch({std::string("answer PurchaseFrame ") + answer});
  OpenMenu("menu");
  player().Tap("Frames");
  player().Tap("1,000");
  player().Tap("Buy");
  // Gives the answer time to arrive. In the case without a popup there is nothing else to wait
  // for.
  player().RunFor(2s);
  if (*popup) {
    player().Wait(popup);
    player().Tap("PopupNotification");
    player().WaitGone(popup);
    player().RunFor(1s);
  }
  player().Back();
  player().WaitGone(kMenuClose);
  player().Tap(kClose);
  player().WaitGone(kClose);
  player().RunFor(1s);
  // The first answer carries "ncb" 0, yet the bar must keep its 5,000; the second carries 4000,
  // and the bar takes it although the frame could not be put on.
  EXPECT_EQ(player().Read("Amount"), LocalizeNumber(chips));
  const auto errors = TakeErrors();
  // The error belongs to the case with a popup, once; the other must not log it.
  EXPECT_EQ(std::ranges::count(errors, "Exception: Frame purchased but not equipped"), *popup ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Statuses, FramePurchaseAnswer,
                         testing::Values(PurchaseAnswer{R"({"s":4,"ncb":0})", 5000, ""},
                                         PurchaseAnswer{R"({"s":5,"ncb":4000})", 4000,
                                                        "Something went wrong. Please try again later."}));

}  // namespace
}  // namespace zedivi
