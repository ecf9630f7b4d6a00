// A grid hands each cell's view its own context as it makes it, once the cell has its place in its row.

#include <numeric>

#include "lists/grid_async_list.h"
#include "ui/ui_test.h"

namespace zedivi::lists {
namespace {

struct Marker {};

/// A part of the cell whose injection its builder puts off.
struct Part final : Component {
  engine::Inject<Marker> marker;
};

struct Face final : Component, IGetViewExposer, IInjectable {
  Node& Views() const override { return *views; }
  void Inject(Container& context) override {
    FillInjections(context);
    part->FillInjections(context);
    sizesWhenInjected.push_back(GetNode().Size());
  }

  Ref<Part> part;
  Ref<Node> views;
  Ref<Text> label;
  std::vector<Vec2> sizesWhenInjected;
};

struct Faces final : GridItemAsyncList<Face, int, NoConfig> {
  void CallUpdateViewFunction(Cell& cell, CancellationToken token) override { StartUpdate(cell, {}, token); }
};

Node& BuildFace(Node& parent) {
  Node& root = parent.AddChild("Face", Centered({10, 10}));
  auto& face = root.Add<Face>();
  face.part = root.Add<Part>();
  face.part->DeferInjection();
  face.views = root.AddChild("Views", Stretch());
  face.label = ui::Label(*face.views, "Label", "", ui::theme::kName);
  return root;
}

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

class GridTest : public ui::UiTest {
 protected:
  GridTest() {
    Open([this](Node& scene) {
      Container& context = scene.AddContext();
      context.BindInstance(marker);
      BindRows<Faces>(context, [](int, Ref<Face> face, int model, NoConfig, CancellationToken) -> Task<> {
        face->label->SetText("Face " + std::to_string(model));
        co_return;
      });
      faces = AddListWindow(scene, "Faces", Centered({330, 200})).Add<Faces>();
      faces->cellTemplate = BuildFace;
      faces->cellWidth = 100;
      faces->rowHeight = 50;
    });
    faces->RepopulateList(Numbers(40));
    Frames(2);
  }

  std::vector<Face*> Made() const { return faces->Panel().GetAllInChildren<Face>(); }

  Marker marker;
  Ref<Faces> faces;
};

// Each view is filled from the grid's context exactly once, after the grid has placed it in its row, however often it
// is given another model; the views that scrolling brings are filled as they are made.
TEST_F(GridTest, EveryCellsViewIsInjectedOnceOnceItIsPlacedInItsRow) {
  const auto injectedOnce = [this] {
    for (Face* face : Made()) {
      EXPECT_THAT(face->sizesWhenInjected, testing::ElementsAre(Vec2{100, 50}));
      EXPECT_EQ(face->part->marker.Get(), &marker);
    }
  };
  const size_t first = Made().size();
  EXPECT_GE(first, 9u);
  injectedOnce();

  faces->RepopulateList(Numbers(30));
  faces->ScrollToRow(9);
  Frames(2);
  EXPECT_TRUE(player.Sees("Face 29"));
  injectedOnce();
  faces->GetNode().SetSize({440, 200});
  Frames(2);
  EXPECT_GT(Made().size(), first) << "a wider grid makes its rows again, of four";
  injectedOnce();
}

// Past the last model a cell hides what it shows and keeps its root. A grid that keeps its end in place keeps it as a
// narrower window makes its rows again.
TEST_F(GridTest, AnEmptyCellHidesItsViewsAndAGridThatKeepsItsEndKeepsItAsTheRowsChange) {
  faces->ScrollToRow(13, 1, 1);
  Frames(2);
  const auto* last = static_cast<const RowHolder*>(faces->ViewOf(13));
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->cells.size(), 3u) << "three to a row, the last row holding face 39 alone";
  EXPECT_TRUE(last->cells[0]->views->IsActiveSelf());
  for (size_t cell = 1; cell < 3; ++cell) {
    EXPECT_TRUE(last->cells[cell]->root->IsActiveSelf());
    EXPECT_FALSE(last->cells[cell]->views->IsActiveSelf());
  }

  faces->freezeContentEndEdgeOnCountChange = true;
  faces->GetNode().SetSize({220, 200});
  Frames(2);
  EXPECT_EQ(faces->RowCount(), 20) << "two to a row";
  EXPECT_TRUE(player.Sees("Face 39"));
}

}  // namespace
}  // namespace zedivi::lists
