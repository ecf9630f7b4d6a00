/*
 * Checks two adapters that, once added to a node, change the scrolling component that sits on the
 * same node. Each test builds its nodes inside LoadScene, keeps pointers to them, runs the frames
 * and then reads the bars and the settings back through those pointers.
 */
#include "lists/scroll_input.h"

#include "lists/recycling_list.h"

#include "engine/canvas/scroll/scroll_view.h"

#include "support/engine_test.h"

namespace zedivi::lists {
namespace {

using ScrollRectAdapterTest = EngineTest;

TEST_F(ScrollRectAdapterTest, TheScrollViewOnItsNodeLosesBothBarsAndNothingElseChanges) {
  ScrollView* view = nullptr;
  // The comparison that indexes this when it is filled converts to 0 or 1, so the horizontal bar's
  // node is at 0 and the vertical one's at 1.
  Node* bars[2] = {};
  LoadScene([&](Node& root) {
    Node& list = root.AddChild("List");
    view = &list.Add<ScrollView>();
    view->content = list.AddChild("Content");
    for (const BarDirection direction : {BarDirection::Horizontal, BarDirection::Vertical}) {
      Node& node = root.AddChild(direction == BarDirection::Horizontal ? "Across" : "Down");
      auto& bar = node.Add<ScrollBar>(direction);
      bar.handle = node.AddChild("Handle");
      bars[direction == BarDirection::Vertical] = &node;
      (direction == BarDirection::Horizontal ? view->SetHorizontalBar(&bar) : view->SetVerticalBar(&bar));
    }
    list.Add<ScrollRectAdapter>();
    // Without a scroll view it does nothing.
    root.AddChild("Alone").Add<ScrollRectAdapter>();
  });
  Frames();
  EXPECT_EQ(view->HorizontalBar(), nullptr);
  EXPECT_EQ(view->VerticalBar(), nullptr);
  EXPECT_FALSE(bars[0]->IsActiveSelf());
  EXPECT_FALSE(bars[1]->IsActiveSelf());
}

/// Never given any rows.
struct Rows final : RecyclingList {
  std::unique_ptr<ViewHolder> CreateView(int) override { return nullptr; }
  void BindView(ViewHolder&) override {}
};

TEST_F(ScrollRectAdapterTest, ARecyclingListCoastsAndSpringsWithNoBarAndOneWithoutAListIsAnError) {
  std::vector<RecyclingList*> lists;
  Node* bar = nullptr;
  LoadScene([&](Node& root) {
    for (const bool withBar : {false, true}) {
      Node& node = root.AddChild(withBar ? "WithBar" : "Bare");
      auto& list = node.Add<Rows>();
      list.content = node.AddChild("Content");
      // Both settings start as the opposite of what is expected after the frames, so a list that
      // the adapter left alone would fail.
      list.inertia = false;
      list.movement = ScrollMovement::Clamped;
      if (withBar) {
        bar = &root.AddChild("Down");
        auto& scrollBar = bar->Add<ScrollBar>(BarDirection::Vertical);
        scrollBar.handle = bar->AddChild("Handle");
        list.SetVerticalBar(&scrollBar);
      }
      node.Add<ScrollBarItemListAdapter>();
      lists.push_back(&list);
    }
    root.AddChild("Alone").Add<ScrollBarItemListAdapter>();
  });
  Frames();
  for (const RecyclingList* list : lists) {
    EXPECT_TRUE(list->inertia);
    EXPECT_EQ(list->movement, ScrollMovement::Elastic);
    EXPECT_EQ(list->VerticalBar(), nullptr);
  }
  EXPECT_FALSE(bar->IsActiveSelf());
  // The whole list of errors is compared, so the adapters that do sit beside a list, with a bar or
  // without, must have logged none.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("No recycling list on \"Alone\""));
}

}  // namespace
}  // namespace zedivi::lists
