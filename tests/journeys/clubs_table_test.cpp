#include "clubs/coat_of_arms/materials.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/canvas/canvas.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "journeys/table_journey.h"
#include "standin/stand_in.h"
#include "table/clubs/table_coat_of_arms.h"
#include "table/seats/player_panel.h"
#include "table/table_view.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClubsAtTheTable : public TableJourney {
 protected:
  void SetUp() override {
    Start({.online = true});
    Do("goto lobby");
  }

  template <class T>
  T& Get(const std::string& id = {}) {
    return Scenes().Root()->Context().Resolve<T>(id);
  }

  /// The calls of that name that the stand-in received, each as its body.
  std::vector<std::string> Calls(const std::string& name) {
    std::vector<std::string> bodies;
    for (const auto& call : driver->StandIn().Calls(name)) bodies.push_back(call.body.Dump());
    return bodies;
  }

  /// Whether a panel shows its player's club over the avatar at this moment.
  bool ShowsCoatOfArm(int seat) {
    auto& image = *Get<table::TableViews>().panels.at(seat)->ImageCoatOfArm();
    return image.GetNode().Get<CanvasGroup>()->Alpha() > 0.5f && image.GetSprite().PixelSize().width > 1;
  }
};

TEST_F(ClubsAtTheTable, TheBestClubShowsOnTheFeltAndEachMembersClubOnTheirPanelUntilTheGameOver) {
  SitDown("Zedivi");
  player().Tap("Play");
  // The medal that the club won last month.
  const std::string reward = ReplaceAll(Localize("CLUB_INGAME_BACKGROUND_REWARD2"), "%DATE%", "February 2026");
  player().Wait(reward);
  EXPECT_TRUE(player().Sees("Les As"));
  ASSERT_EQ(Calls("GetUsersClub").size(), 1u);
  EXPECT_EQ(Calls("GetClubsCoatOfArms").size(), 1u);
  player().WaitUntil("a panel's coat of arms", [this] { return ShowsCoatOfArm(0); });
  Stage("clubs");

  // The best club's coat of arms drawn again with an empty first layer and its shape on the next: the felt's picture
  // keeps the shape's size, since an empty layer draws nothing.
  auto& felt = Get<Image>(table::kBackgroundCoatOfArm);
  const auto& materials = Get<clubs::ICoatOfArmAllActiveMaterialStream>().Current();
  const auto best =
      std::ranges::find(materials, clubs::CoatOfArmBundleType::High, &clubs::CoatOfArmMaterialPoolElem::QualityRes);
  ASSERT_NE(best, materials.end());
  clubs::CoatOfArmMaterialPoolElem& drawn = **best;
  player().WaitUntil("the felt's coat of arms", [&] { return drawn.IsComplete(); });
  const int width = felt.GetSprite().PixelSize().width;
  clubs::CoatOfArm& coat = *drawn.CurrentCoatOfArm();
  clubs::CoatOfArmElems elems = coat.GetAllElems();
  clubs::CoatOfArm::CoatOfArmElem empty = elems.front();
  empty.TextureId = 0;
  coat.UpdateFrom(clubs::CoatOfArm(coat.ClubId(), {empty, elems.front()}));
  coat.CallUpdate();
  EXPECT_TRUE(drawn.IsComplete());
  EXPECT_GT(width, 1);
  EXPECT_EQ(felt.GetSprite().PixelSize().width, width);

  Do("play");
  player().WaitGone("Les As");
  player().Frames(60);
  Stage("game over");
  auto& active = Get<clubs::ICoatOfArmAllActiveMaterialStream>();
  EXPECT_THAT(active.Current(), IsEmpty()) << "every use of the game is released";
  EXPECT_EQ(Get<MemoryPool<clubs::CoatOfArmMaterialPoolElem>>("CoatOfArmPoolLow").NumActive(), 0);
  EXPECT_EQ(Get<MemoryPool<clubs::CoatOfArmMaterialPoolElem>>("CoatOfArmPoolHigh").NumActive(), 0);
}

// A player who leaves a club and creates another sits down with the new one: the table asks the clubs anew and
// the player's panel draws the new club's coat of arms.
class ANewClubAtTheTable : public ClubsAtTheTable {
 protected:
  void SetUp() override { ReachOnlineLobby({"player chips 50000"}); }
};

TEST_F(ANewClubAtTheTable, AClubCreatedInTheLobbyIsTheOneThePlayerSitsDownWith) {
  Do("standin club leave");
  Do(R"(standin chat user user_kicked_from_club {"userId":5001,"clubId":42,"kickerId":1001,"customMessage":""})");
  player().RunFor(1s);
  OpenClubs();
  player().Wait("Excluded from the club");
  player().Tap("PopupNotification");
  player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
  player().Wait("CreateClub/Panel/ClubNameInput");
  player().Tap("CreateClub/Panel/ClubNameInput");
  player().Type("Les Tarots");
  player().Tap("CreateClub/Panel/CreateButton");
  const std::string pages = "ClubsCreationSuccess/Window/Pages/";
  for (const char* page : {"Page1", "Page2", "Page3"}) {
    player().Tap(pages + page + "/Button");
    player().RunFor(1s);
  }
  player().WaitGone("ClubsCreationSuccess/Window");
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");

  // Robots alone beside the player: the player's new club is the table's best.
  Do("standin table guests 0");
  SitDown("Zedivi");
  player().Tap("Play");
  player().WaitUntil("a panel's coat of arms", [this] { return ShowsCoatOfArm(0); });
  Stage("new club");
  ASSERT_EQ(Calls("GetUsersClub").size(), 1u);
  EXPECT_THAT(Calls("GetUsersClub")[0], testing::HasSubstr("5001"));
  // A club born a minute ago has won no medal: the felt names it and shows none.
  player().Wait("Les Tarots");
  for (const drive::SeenNode& seen : player().Screen())
    EXPECT_THAT(seen.text, testing::Not(testing::HasSubstr("medal")));
}

}  // namespace
}  // namespace zedivi
