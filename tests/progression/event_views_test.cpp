/*
 * Checks the small views that show events, ranking lines and reward bands by giving them data and
 * reading back their texts and pictures. The two event lines live in the fixture's scene, beside
 * the repository that supplies their trophies. The ranking line and the reward band are put
 * together inside their own tests, which assign the widgets by hand before calling the view.
 */
#include <gmock/gmock.h>

#include "engine/canvas/shape.h"
#include "engine/io/json.h"
#include "progression/achievement_repository.h"
#include "progression/events/event_screens.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::progression {
namespace {

Text& AddText(Node& root, const char* name) { return ui::Label(root, name, "", ui::theme::kBody, Stretch()); }
Image& AddImage(Node& root, const char* name) { return ui::Picture(root, name, ""); }

class EventViews : public EngineTest {
 protected:
  EventViews()
      : root(LoadScene([this](Node& root) {
          auto& repo = root.Add<AchievementRepositoryScript>();
          repo.LoadArt();
          root.Context().BindInstance(repo);
          // This callback runs while `root` is being initialised. Members are initialised in the
          // order they are declared, so if `root` came before these pointers, their `nullptr`
          // initialisers would run afterwards and wipe what is stored here.
          running = &root.Add<EventLeaderboardInfoExposer>();
          running->eventName = AddText(root, "Running");
          running->eventImage = AddImage(root, "RunningTrophy");
          finished = &root.Add<EventResultInfoExposer>();
          finished->eventName = AddText(root, "Finished");
          finished->eventImage = AddImage(root, "FinishedTrophy");
        })) {
    Frames(2);
  }
  // Before the scene, which fills them.
  EventLeaderboardInfoExposer* running = nullptr;
  EventResultInfoExposer* finished = nullptr;
  Node& root;
};

TEST_F(EventViews, TheEventLinesNameTheCityWithTheirCategorysKeyAndShowTheTrophy) {
  // Hidden until there is an event to name.
  EXPECT_FALSE(running->eventName->GetNode().IsActiveSelf());

  GameEventInformation masters;
  masters.Id = 8;
  masters.Name = "Bordeaux";
  masters.rs = 100;
  // The running event's JSON carries no city, so "Bordeaux" comes from `masters`. `acid` 4 selects
  // the masters wording and `aid` 15 the trophy picture.
  const LeaderboardEventInformation top(Json::Parse(R"({"eId":8,"aid":15,"acid":4,"l":[]})"), masters);
  running->SetInfo(top);
  EXPECT_EQ(running->eventName->GetText(), "Zedivi Tour Masters: Bordeaux");
  EXPECT_TRUE(running->eventImage->GetNode().IsActiveSelf());
  EXPECT_EQ(running->eventImage->GetSprite(), root.Get<AchievementRepositoryScript>()->GetUnlockedSprite(15));

  // A finished event brings its city in its own JSON, so no separate event information is passed.
  finished->SetInfo(EventResultInfo(Json::Parse(R"({"eid":7,"n":"Lyon","aid":13,"acid":3,"l":[]})")));
  EXPECT_EQ(finished->eventName->GetText(), "Results of Lyon");
  EXPECT_EQ(finished->eventImage->GetSprite(), root.Get<AchievementRepositoryScript>()->GetUnlockedSprite(13));
}

TEST_F(EventViews, ARankingLineShowsItsRewardAsAPlainNumber) {
  auto& row = root.Add<RankedUserListItemExposer>();
  row.background = root.AddChild("Background").Add<Shape>();
  row.rewardBlock = root.AddChild("RewardBlock");
  row.rankText = AddText(root, "Rank");
  row.scoreText = AddText(root, "Score");
  row.rewardText = AddText(root, "Reward");
  RankedUser user(RankedUser::TypeInfos::EVENT_RESULT_USER, std::string("u1"));
  user.Rank = 3;
  user.Reward = 2500;
  row.SetRankedUser(user, false);
  EXPECT_EQ(row.rankText->GetText(), "#3");
  // The reward gets a thousands separator but neither a plus sign nor a unit, and the reward block
  // must be visible with it.
  EXPECT_EQ(row.rewardText->GetText(), "2,500");
  EXPECT_TRUE(row.rewardBlock->IsActiveSelf());
}

TEST_F(EventViews, ARewardBandShowsItsPlacesItsChipsAndForOnePlaceItsPicture) {
  auto& band = root.Add<RewardListSymbolScript>();
  // The rank is written to every text in the list, the shadow included. The checks below read
  // index 1 after one call and index 0 after others, so both entries are covered.
  band.rankText = {AddText(root, "Rank"), AddText(root, "RankShadow")};
  band.rewardText = {AddText(root, "Reward")};
  band.chipsImage = AddImage(root, "Chips");
  // Place 1 uses picture 0. Places beyond the last picture share it, so place 5 uses picture 2.
  // `sizeRankImage` has one size for each picture.
  band.rankImage = {LoadSprite("chips/pile_0"), LoadSprite("chips/pile_1"), LoadSprite("chips/pile_2")};
  band.sizeRankImage = {{90, 68}, {80, 60}, {70, 52}};

  band.SetRankAndValue(1, 5000);
  EXPECT_EQ(band.rankText[1]->GetText(), "1");
  EXPECT_EQ(band.rewardText[0]->GetText(), "5,000");
  EXPECT_EQ(band.chipsImage->GetSprite(), band.rankImage[0]);
  band.SetRankAndValue(5, 100);
  EXPECT_EQ(band.chipsImage->GetSprite(), band.rankImage[2]);
  band.SetRangeRankAndValue(4, 10, 1000);
  EXPECT_EQ(band.rankText[0]->GetText(), "4 - 10");
  // A range whose ends are equal is written as one place, "3" and not "3 - 3".
  band.SetRangeRankAndValue(3, 3, 2500);
  EXPECT_EQ(band.rankText[0]->GetText(), "3");
  // The pictures are numbered 0 to 2. `SetImage(3)` hides the image, while place 5 given to
  // `SetRankAndValue` above still got the last picture.
  band.SetImage(3);
  EXPECT_FALSE(band.chipsImage->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace zedivi::progression
