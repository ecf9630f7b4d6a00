// What an async list is told from outside: where to stand, whether to scroll, to hold its views, and its models one
// at a time.

#include <numeric>

#include "engine/canvas/scroll/scroll_bar.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
#include "ui/ui_test.h"

namespace zedivi::lists {
namespace {

using namespace ui;
using testing::ElementsAre;

struct Row final : Component {
  Ref<Text> label;
};

/// Rows 64 high in a window of four, each labelled with its model.
struct Column final : PlainItemAsyncList<Row, int>, MadeRows<Row> {};

class AsyncListTest : public UiTest {
 protected:
  AsyncListTest() {
    Open([this](Node& scene) {
      // A window 256 high over rows of 64 shows four whole rows, which is where the four views in
      // the expectations come from.
      column = AddRowsList<Column, Row, int>(
          scene, "Column", Centered({300, 256}), 64,
          [](Node& root) -> Row& {
            auto& row = root.Add<Row>();
            row.label = Label(root, "Label", "", theme::kName);
            return row;
          },
          [](Row& row, const int& model, int) { row.label->SetText(std::to_string(model)); });
    });
  }

  // The models are 0 to count - 1, so a label names both the model and its row until a test adds
  // or removes some.
  void Fill(int count) {
    std::vector<int> models(count);
    std::iota(models.begin(), models.end(), 0);
    column->RepopulateList(std::move(models));
    Frames(2);
  }
  /// The labels of the views in the order in which they were made, "-" for those that show nothing.
  std::vector<std::string> Views() {
    std::vector<std::string> labels;
    for (const auto& row : column->Rows()) {
      labels.push_back(row->GetNode().IsActiveSelf() ? row->label->GetText() : "-");
    }
    return labels;
  }
  /// The model at the top of the window.
  std::string Top() {
    const float top = root->Find("Column")->WorldBounds().max.y;
    std::string shown = "none";
    float nearest = 1e9;
    for (const auto& row : column->Rows()) {
      if (!row->GetNode().IsActiveSelf()) continue;
      // Compares upper edges and takes the nearest, so a list resting slightly off a row still
      // names that row. Inactive views are passed over, and an empty list gives "none".
      const float off = std::abs(row->GetNode().WorldBounds().max.y - top);
      if (off < nearest) nearest = off, shown = row->label->GetText();
    }
    return shown;
  }

  Ref<Column> column;
};

TEST_F(AsyncListTest, ARefillOfAsManyModelsShowsThemInTheViewsThatFirstShowedThem) {
  Fill(50);
  EXPECT_THAT(Views(), ElementsAre("0", "1", "2", "3"));
  // Two rows down, the first two views have moved to the rows that came in below.
  column->ScrollToRow(2);
  Frames(2);
  EXPECT_THAT(Views(), ElementsAre("4", "5", "2", "3"));
  // As many models as before, yet the list goes back to the top and binds its views in the first
  // order, not in the one that scrolling left.
  Fill(50);
  EXPECT_EQ(Top(), "0");
  EXPECT_THAT(Views(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(AsyncListTest, ItGoesToARowOrAShareOfTheWayAndScrollsOnlyWhileAllowedAndFilled) {
  Fill(10);
  // Ten rows in a window of four leave six rows of travel. The expected tops fit the index taken
  // as a share of the way: 9 of 9 gives row 6, and 3 of 9 gives row 2.
  for (const auto& [index, top] : std::vector<std::pair<int, std::string>>{{9, "6"}, {0, "0"}, {3, "2"}}) {
    column->GoToIndex(index);
    Frames(2);
    EXPECT_EQ(Top(), top) << index;
  }
  column->GoToRatio(1);
  Frames(2);
  EXPECT_EQ(Top(), "6");
  // A single model leaves no distance to share out, and the list still has to stand on row 0.
  Fill(1);
  column->GoToIndex(0);
  Frames(2);
  EXPECT_EQ(Top(), "0");

  Fill(10);
  column->AllowScroll(false);
  EXPECT_FALSE(column->vertical);
  column->AllowScroll(true);
  EXPECT_TRUE(column->vertical);
  player.DragBy("Column", {0, -150});
  Frames(30);
  EXPECT_NE(Top(), "0");
  Fill(0);
  column->AllowScroll(true);
  EXPECT_FALSE(column->vertical) << "nothing to scroll";
}

TEST_F(AsyncListTest, HeldViewsKeepTheirRowsAsItScrollsAndCatchUpOnceLetGo) {
  Fill(50);
  column->SetIgnoreRepositionning(true);
  player.DragBy("Column", {0, -150});
  Frames(30);
  EXPECT_NE(Top(), "0") << "the views went up with the content";
  EXPECT_THAT(Views(), ElementsAre("0", "1", "2", "3")) << "no view moved to another row";
  // Letting go comes before the scroll, and no frame runs after it: the views must be given their
  // new rows within the ScrollToRow call itself.
  column->SetIgnoreRepositionning(false);
  column->ScrollToRow(2);
  EXPECT_THAT(Views(), ElementsAre("4", "5", "2", "3"));
  // A refill binds its rows whatever it was told.
  column->SetIgnoreRepositionning(true);
  Fill(50);
  EXPECT_THAT(Views(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(AsyncListTest, ModelsComeAndGoOneAtATimeWhereTheListStands) {
  Fill(3);
  // From 0, 1, 2 the additions make 0 to 5; removing 1 and then dismissing the first row leaves 2
  // to 5, one for each view.
  column->AddItem(3);
  column->AddRangeItem({4, 5});
  column->RemoveItem(1);
  column->Dismiss(0);
  Frames(2);
  EXPECT_THAT(column->Data.List(), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(Views(), ElementsAre("2", "3", "4", "5"));
  // Where it stands, and back to the top once sized.
  column->AddRangeItem({6, 7, 8, 9});
  // Eight models, 2 to 9, stand at their end with 6 on top. Adding a ninth must not move the list,
  // although there is now one more row to go.
  column->GoToIndex(7);
  column->AddItem(10);
  Frames(2);
  EXPECT_EQ(Top(), "6");
  column->SetSizeScrollRect();
  Frames(2);
  EXPECT_EQ(Top(), "2");
  column->ResetItems();
  Frames(2);
  EXPECT_EQ(column->Data.Count(), 0);
  EXPECT_THAT(Views(), ElementsAre("-", "-", "-", "-"));
}

TEST_F(AsyncListTest, ItTellsEachViewTheRowItIsGivenAndWhetherThatIsAnEnd) {
  // One log takes the events of several signals, so that their order is checked as well: the word
  // about an end comes before the row's number.
  std::vector<std::string> told;
  int notFirst = 0, notLast = 0;
  std::vector<const Row*> initialized;
  std::vector<int> added;
  column->OnFirstRepositioned.Connect(owner, [&](Row&) { told.push_back("first"); });
  column->OnLastRepositioned.Connect(owner, [&](Row&) { told.push_back("last"); });
  column->OnNotFirstRepositioned.Connect(owner, [&](Row&) { ++notFirst; });
  column->OnNotLastRepositioned.Connect(owner, [&](Row&) { ++notLast; });
  column->OnMustConvert.Connect(owner, [&](Row&, int row) { told.push_back(std::to_string(row)); });
  column->OnRepositionedFirst.Connect(owner, [&](Row&) { told.push_back("came first"); });
  column->OnRepositionedLast.Connect(owner, [&](Row&) { told.push_back("came last"); });
  column->OnInitialized.Connect(owner, [&](std::vector<Ref<Row>>& views) {
    initialized.clear();
    for (const auto& view : views) initialized.push_back(view.Get());
  });
  column->OnItemAddedAtPosition.Connect(owner, [&](int at) { added.push_back(at); });

  Fill(10);
  EXPECT_THAT(told, ElementsAre("first", "0", "1", "2", "3"));
  // Rows 1, 2 and 3 are not the first, and none of the four in sight is row 9, the last.
  EXPECT_EQ(notFirst, 3);
  EXPECT_EQ(notLast, 4);
  ASSERT_EQ(initialized.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(initialized[i], column->Rows()[i].Get()) << "the views in their rows' order";

  told.clear();
  column->GoToIndex(9);
  Frames(2);
  // Rows 6 to 9 share nothing with 0 to 3, so all four views move to the end, and the one given
  // row 9 is also told that it is the last.
  EXPECT_THAT(told, ElementsAre("came last", "6", "came last", "7", "came last", "8", "came last", "last", "9"));
  told.clear();
  player.DragBy("Column", {0, 150});
  Frames(30);
  EXPECT_THAT(told, testing::Contains("came first")) << "dragged back towards the top";
  EXPECT_THAT(told, testing::Not(testing::Contains("came last")));
  column->GoToIndex(9);
  Frames(2);
  // Counted from the first row in sight, 6.
  column->AddItem(10);
  column->AddRangeItem({11, 12});
  EXPECT_THAT(added, ElementsAre(4, 5, 6));
}

TEST_F(AsyncListTest, ItsFillScrollsAndShowsItsBarAcrossOnlyWhenThereAreModels) {
  auto& bar = root->Find("Column")->AddChild("Bar", BottomBand(8)).Add<ScrollBar>(BarDirection::Horizontal);
  column->SetHorizontalBar(&bar);
  column->PopulateData({});
  EXPECT_FALSE(bar.GetNode().IsActiveSelf());
  EXPECT_FALSE(column->vertical);
  // Three rows take 192 of the 256 in the window, so nothing overflows: having models is what
  // turns scrolling and the bar on.
  column->PopulateData({1, 2, 3});
  EXPECT_TRUE(bar.GetNode().IsActiveSelf());
  EXPECT_TRUE(column->vertical);
  EXPECT_THAT(column->Data.List(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace zedivi::lists
