#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

constexpr char kEditTab[] = "Clubs/TopMenu/Tabs/EditClubsButton";
constexpr char kInput[] = "EditClub/Panel/ClubDescriptionInput";
constexpr char kSave[] = "EditClub/Panel/EditButton";
constexpr char kToggle[] = "EditClub/Panel/ClubIsPrivateToggleButton";

/// The edit section of the player's own club, reached from the burger menu.
class ClubEditing : public Journey {
 protected:
  void Open(const std::string& role) {
    ReachOnlineLobby();
    Do("standin club join 42 " + role);
    // The club's news asks for its overview again.
    Do(R"(standin chat user club_join_request_accepted {"clubId":42,"userId":5001})");
    player().RunFor(2s);
    OpenClubs();
    player().Tap("PopupNotification");
    player().Tap(kEditTab);
    player().Wait(kInput);
    player().RunFor(1s);
  }
  std::vector<std::string> Bodies(const std::string& name) {
    std::vector<std::string> bodies;
    for (const auto& call : driver->StandIn().Calls(name)) bodies.push_back(call.body.Dump());
    return bodies;
  }
};

TEST_F(ClubEditing, ThePresidentChangesTheDescriptionAndMakesTheClubPrivate) {
  Open("president");
  Stage("edit");
  EXPECT_EQ(player().Read("EditClub/Panel/ClubId"), "Club ID: 42");
  EXPECT_FALSE(player().CanTap(kSave)) << "nothing to save yet";
  player().Tap(kInput);
  player().Type(" Venez !");
  EXPECT_TRUE(player().CanTap(kSave));
  player().Tap(kSave);
  player().Wait(Localize("CLUB_EDITION_SUCCESS_TITLE"));
  Stage("saved");
  ASSERT_EQ(Bodies("UpdateClub").size(), 1u);
  EXPECT_THAT(Bodies("UpdateClub")[0], testing::HasSubstr(R"("coa":"PLACEHOLDER")"));

  player().Tap("PopupNotification");
  // The overview asked again opens the club on its chat.
  player().Tap(kEditTab);
  player().Wait(kToggle);
  player().RunFor(1s);
  player().Tap(kToggle);
  player().RunFor(2s);
  Stage("private");
  ASSERT_EQ(Bodies("SetClubPrivate").size(), 1u);
  EXPECT_THAT(Bodies("SetClubPrivate")[0], testing::HasSubstr(R"("isPrivate":true)"));
}

// The server may stop the description from being changed after the overview said it could: the edit's answer turns
// editing off at once.
TEST_F(ClubEditing, AnEditAnsweredThatTheDescriptionIsOffTurnsEditingOff) {
  Open("president");
  Do("standin club editable off");
  player().Tap(kInput);
  player().Type(" Venez !");
  player().Tap(kSave);
  player().RunFor(2s);
  if (player().CanTap("PopupNotification")) player().Tap("PopupNotification");
  player().RunFor(1s);
  Stage("deactivated");
  EXPECT_FALSE(player().Sees(kSave));
  EXPECT_FALSE(player().CanTap(kInput));
}

TEST_F(ClubEditing, AMemberReadsTheSectionAndSwitchesNothing) {
  Open("member");
  Stage("member");
  EXPECT_FALSE(player().Sees(kSave));
  EXPECT_FALSE(player().CanTap(kToggle));
  // What takes no tap does not look as though it did: the description reads as a text, the switch shows faded.
  Node& input = player().Wait(kInput);
  EXPECT_FALSE(input.Get<Shape>()->IsEnabled());
  EXPECT_LT(player().Wait(kToggle).Get<CanvasGroup>()->Alpha(), 0.5f);
  TearDown();

  Open("president");
  EXPECT_TRUE(player().Wait(kInput).Get<Shape>()->IsEnabled());
  EXPECT_EQ(player().Wait(kToggle).Get<CanvasGroup>()->Alpha(), 1.f);
}

}  // namespace
}  // namespace zedivi
