#include "lists/scroll_input.h"

#include "engine/canvas/scroll/scroll_view.h"

#include "support/engine_test.h"

namespace zedivi::lists {
namespace {

using ScrollRectAdapterTest = EngineTest;

TEST_F(ScrollRectAdapterTest, TheScrollViewOnItsNodeLosesBothBarsAndNothingElseChanges) {
  ScrollView* view = nullptr;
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

}  // namespace
}  // namespace zedivi::lists
