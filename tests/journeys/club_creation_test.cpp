#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

constexpr char kName[] = "CreateClub/Panel/ClubNameInput";
constexpr char kDescription[] = "CreateClub/Panel/ClubDescriptionInput";
constexpr char kCreate[] = "CreateClub/Panel/CreateButton";
constexpr char kChips[] = "TopMenu/Buttons/Chips/Amount";

/// A player in no club opens the clubs screen from the burger menu and goes to the create tab.
class ClubCreation : public Journey {
 protected:
  // The tests pass 20000, which pays the price twice over, or 9999, one chip short of it.
  void Open(int chips) {
    ReachOnlineLobby({"club newcomers 0 member", "player chips " + std::to_string(chips)});
    OpenClubs();
    player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
    player().Wait(kName);
    player().RunFor(1s);
  }
  void Fill(const std::string& name) {
    player().Tap(kName);
    player().Type(name);
    player().Tap(kDescription);
    player().Type("Tous les jeudis");
  }
  size_t Creations() { return driver->StandIn().Calls("CreateClub").size(); }
};

TEST_F(ClubCreation, ANameLongerThanTheMinimumCreatesTheClubForItsPrice) {
  Open(20000);
  Stage("panel");
  EXPECT_EQ(player().Read(kCreate), "Create for 10,000");
  EXPECT_FALSE(player().CanTap(kCreate)) << "no name yet";
  player().Tap(kName);
  player().Type("Les");
  EXPECT_FALSE(player().CanTap(kCreate)) << "a name of the minimum length is too short";
  // The name field still has the focus, so this extends "Les" to "Les Tarots".
  player().Type(" Tarots");
  player().Tap(kDescription);
  player().Type("Tous les jeudis");
  Stage("filled");
  ASSERT_TRUE(player().CanTap(kCreate));
  player().Tap(kCreate);
  player().Wait("Clubs/TopMenu/Header/BlasonAndName/TopTitle");
  player().RunFor(2s);
  Stage("created");
  // An assertion, not an expectation: the next line reads the first call and needs one to be
  // there.
  ASSERT_EQ(Creations(), 1u);
  const std::string body = driver->StandIn().Calls("CreateClub")[0].body.Dump();
  EXPECT_THAT(body, testing::HasSubstr(R"("name":"Les Tarots")"));
  EXPECT_THAT(body, testing::HasSubstr(R"("description":"Tous les jeudis")"));
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les Tarots");
  EXPECT_EQ(player().Read(kChips), "10,000");
  EXPECT_FALSE(player().Sees(kCreate)) << "a club member has no creation panel";
}

TEST_F(ClubCreation, TooFewChipsSendNothingCloseTheClubsAndOpenTheShop) {
  Open(9999);
  Fill("Les Tarots");
  // The button takes the tap even without enough chips; the refusal comes as a popup, with no call
  // sent.
  player().Tap(kCreate);
  player().Wait(Localize("CLUB_CREATION_ERROR_CODE_8"));
  Stage("not enough chips");
  EXPECT_EQ(Creations(), 0u);
  player().Tap("PopupNotification");
  player().Wait("CanvasShop");
  player().RunFor(1s);
  Stage("shop");
  EXPECT_FALSE(player().Sees("Clubs/TopMenu/Header/CloseButton"));
  EXPECT_EQ(player().Read(kChips), "9,999");
}

TEST_F(ClubCreation, AFailedCallShowsTheUnknownErrorAndKeepsTheFields) {
  Open(20000);
  Fill("Les Tarots");
  Do("standin fail CreateClub always");
  player().Tap(kCreate);
  player().Wait(Localize("CLUB_CREATION_ERROR_CODE_99"));
  Stage("failed");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("told to fail"))) << "logged once";
  player().Tap("PopupNotification");
  EXPECT_EQ(player().Read(kName), "Les Tarots");
  EXPECT_EQ(player().Read(kChips), "20,000");
}

TEST_F(ClubCreation, TheNewPresidentPagesThroughThreePagesThatCloseOnTheClub) {
  Open(20000);
  Fill("Les Tarots");
  player().Tap(kCreate);
  const std::string pages = "ClubsCreationSuccess/Window/Pages/";
  player().Wait(pages + "Page1/Button");
  player().RunFor(1s);
  Stage("first page");
  ExpectUsable();
  // Lets a turn finish, then looks for all three titles, so a page left showing beside the
  // expected one fails too.
  const auto page = [&](int number) {
    player().RunFor(1s);
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(player().Sees(pages + "Page" + std::to_string(other) + "/Title"), other == number) << other;
    }
  };
  player().Tap(pages + "Page1/Button");
  // A swipe during the page's turn is dropped.
  player().Drag({900, 360}, {400, 360}, 8);
  // Had the swipe counted, page 3 would show here.
  page(2);
  Stage("second page");
  player().Drag({900, 360}, {400, 360});
  page(3);
  Stage("third page");
  player().Drag({400, 360}, {900, 360});
  page(2);
  // Only 20 across against 300 up, so the page stays; the next drag goes 160 to the left and turns
  // it.
  player().Drag({640, 500}, {660, 200});
  page(2);
  // Mostly upward, yet far enough to the left: the next page.
  player().Drag({800, 540}, {640, 200});
  page(3);
  player().Drag({400, 360}, {900, 360});
  page(2);
  // The back key goes back one page and doesn't close the window.
  player().Back();
  page(1);
  player().Tap(pages + "Page1/Button");
  page(2);
  player().Tap(pages + "Page2/Button");
  page(3);
  player().Tap(pages + "Page3/Button");
  player().WaitGone("ClubsCreationSuccess/Window");
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les Tarots");
}

}  // namespace
}  // namespace zedivi
