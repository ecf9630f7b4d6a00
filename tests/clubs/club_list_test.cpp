// The club lists: their rows follow the models, a refill starts again from the top, and views can be held still.

#include "clubs/lists/club_list.h"
#include "lists/list_view.h"
#include "ui/ui_test.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

struct ClubRow final : Component, zedivi::lists::IExposeTransform {
  Ref<Text> label;
};

// The label starts empty and gets its text only from FillRow, so a text in sight means that the
// list has filled that row.
ClubRow& BuildClubRow(Node& slot) {
  auto& row = slot.Add<ClubRow>();
  row.label = Label(slot, "Label", "", theme::kName);
  return row;
}

// Each text joins the club to its index, so the right club at the wrong place is caught: after a
// refill from 200, index 1 must read "Club 201 at 1".
struct Ranking final : ClubListManager<ClubRow, int> {
  void FillRow(ClubRow& row, const int& club, int index) override {
    row.label->SetText(fmt::format("Club {} at {}", club, index));
  }
};

std::vector<int> Clubs(int first, int count) {
  std::vector<int> clubs;
  for (int i = 0; i < count; ++i) clubs.push_back(first + i);
  return clubs;
}

class ClubListTest : public UiTest {
 protected:
  ClubListTest() {
    Open([this](Node& scene) {
      const auto list = zedivi::lists::AssembleList<ClubListScroll<ClubRow>, Ranking>(
          scene, "Ranking", Centered({400, 256}), {.pitch = 64, .views = 6}, BuildClubRow);
      ranking = list.models;
      views = list.views;
      // Set before the first models, so that the first layout already counts it: 10 + 64 * 30
      // makes a content 1930 high.
      ranking->DecalY = 10;
    });
    ranking->SetModels(Clubs(100, 30));
    Frames(3);
  }

  // Gives the views themselves and not their texts: scrolling reuses views and changes their order
  // in the list, which texts alone would not tell.
  std::vector<ClubRow*> Order() const {
    std::vector<ClubRow*> order;
    for (const auto& view : views->items) order.push_back(view.Get());
    return order;
  }
  float ContentHeight() const { return ranking->Panel->Size().y; }

  Ref<Ranking> ranking;
  Ref<ClubListScroll<ClubRow>> views;
};

TEST_F(ClubListTest, ARefillShowsItsRowsFromTheTopWithTheViewsInTheirFirstOrder) {
  const std::vector<ClubRow*> first = Order();
  EXPECT_TRUE(player.Sees("Club 100 at 0"));
  EXPECT_FLOAT_EQ(ContentHeight(), 10 + 64 * 30);
  ranking->GoToIndex(12);
  Frames(2);
  EXPECT_FALSE(player.Sees("Club 100 at 0"));
  EXPECT_TRUE(player.Sees("Club 112 at 12"));
  EXPECT_NE(Order(), first);

  ranking->SetModels(Clubs(200, 30));
  Frames(2);
  EXPECT_EQ(Order(), first);
  EXPECT_TRUE(player.Sees("Club 200 at 0"));
  EXPECT_TRUE(player.Sees("Club 201 at 1"));

  // Fewer models than views: the views past the last model hide.
  ranking->SetModels(Clubs(300, 2));
  Frames(2);
  EXPECT_TRUE(player.Sees("Club 301 at 1"));
  EXPECT_FALSE(views->items[2]->GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(ContentHeight(), 10 + 64 * 2);
}

TEST_F(ClubListTest, AnEmptyListNeitherScrollsNorShowsARow) {
  ranking->SetModels({});
  Frames(2);
  EXPECT_FALSE(ranking->ScrollRect->vertical);
  // With no models only DecalY is left of the height: 10 + 64 * 0.
  EXPECT_FLOAT_EQ(ContentHeight(), 10);
  for (const auto& view : views->items) EXPECT_FALSE(view->GetNode().IsActiveSelf());
  ranking->SetModels(Clubs(1, 1));
  // No frame runs before this check, so SetModels itself must turn scrolling back on.
  EXPECT_TRUE(ranking->ScrollRect->vertical);
}

}  // namespace
}  // namespace zedivi::clubs
