// What an async list is told from outside: where to stand, whether to scroll, to hold its views, and its models one
// at a time.

#include <numeric>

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
  Fill(50);
  EXPECT_EQ(Top(), "0");
  EXPECT_THAT(Views(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(AsyncListTest, ItGoesToARowOrAShareOfTheWayAndScrollsOnlyWhileAllowedAndFilled) {
  Fill(10);
  for (const auto& [index, top] : std::vector<std::pair<int, std::string>>{{9, "6"}, {0, "0"}, {3, "2"}}) {
    column->GoToIndex(index);
    Frames(2);
    EXPECT_EQ(Top(), top) << index;
  }
  column->GoToRatio(1);
  Frames(2);
  EXPECT_EQ(Top(), "6");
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
  column->AddItem(3);
  column->AddRangeItem({4, 5});
  column->RemoveItem(1);
  column->Dismiss(0);
  Frames(2);
  EXPECT_THAT(column->Data.List, ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(Views(), ElementsAre("2", "3", "4", "5"));
  // Where it stands, and back to the top once sized.
  column->AddRangeItem({6, 7, 8, 9});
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

}  // namespace
}  // namespace zedivi::lists
