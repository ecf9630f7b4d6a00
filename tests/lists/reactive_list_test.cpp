#include "lists/reactive/movement.h"
#include "lists/reactive/sample_list.h"
#include "ui/ui_test.h"

namespace zedivi::lists {
namespace {

class ReactiveList : public ui::UiTest, public testing::WithParamInterface<ListDirection> {
 protected:
  void Start(float height, int poolSize = 0) {
    Open([&](Node& scene) {
      context = BuildReactiveList(scene, "List", Centered({400, height}), GetParam());
      sample::SimpleDemoInstaller::InstallBindings(*context, scene, poolSize);
    });
    Frames(3);
  }
  void Add(int rows) {
    while (rows-- > 0) player.Type("a");
    Frames(20);
  }
  Node& Mask() { return *root->Find("List"); }

  /// From the edge where the list starts to the near edge of the row with that text.
  float Depth(const std::string& text) {
    const bool top = GetParam() == ListDirection::TopDown;
    for (auto* row : Mask().GetAllInChildren<sample::Poppable>()) {
      if (row->IsActiveAndEnabled() && row->text->GetText() == text) {
        return (EdgeY(Mask(), top) - EdgeY(row->GetNode(), top)) * onwards;
      }
    }
    return NAN;
  }
  void Point(InputEvent::Kind kind, float along) {
    TheInput().Push({kind, Mask().WorldPosition() + Vec2{0, along * onwards}});
    Frames(8);
  }
  std::vector<std::string>& Texts() { return context->Resolve<sample::RefreshGraphicalItemController>().strings; }

  const float onwards = GetParam() == ListDirection::TopDown ? 1 : -1;
  Ref<Container> context;
};

INSTANTIATE_TEST_SUITE_P(Ways, ReactiveList, testing::Values(ListDirection::TopDown, ListDirection::BottomUp));

TEST_P(ReactiveList, ScrollsBetweenItsEndsAndAnInsertionKeepsThePlace) {
  Start(200);
  player.DragBy("List", {0, -80 * onwards});
  EXPECT_NEAR(Depth(Texts()[0]), 0, 0.1) << "it stays still until it has been refreshed";

  Add(12);
  for (int fling = 0; fling < 6; ++fling) player.DragBy("List", {0, -200 * onwards});
  RunFor(2s);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);
  EXPECT_LT(Mask().GetAllInChildren<sample::Poppable>().size(), 14u);

  Add(3);
  EXPECT_EQ(Texts().size(), 22u);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);

  Point(InputEvent::Kind::Down, 0);
  Point(InputEvent::Kind::Move, 300);
  // However long the pull, the end row stays at most one unit past its limit.
  EXPECT_THAT(160 - Depth("Totop"), testing::AllOf(testing::Gt(0.9), testing::Le(kMaxOvershoot)));
  Point(InputEvent::Kind::Up, 300);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);

  Texts()[0] = "Head";
  context->Resolve<IResetListSetter>().ResetList();
  Frames(5);
  EXPECT_NEAR(Depth("Head"), 0, 0.1);
}

TEST_P(ReactiveList, APoolMadeAheadHandsOutItsRowsBeforeMakingMore) {
  Start(200, 12);
  const auto rows = [this] { return Mask().GetAllInChildren<sample::Poppable>(); };
  EXPECT_EQ(rows().size(), 12u) << "made as the list started";
  Add(12);
  for (int fling = 0; fling < 4; ++fling) player.DragBy("List", {0, -200 * onwards});
  RunFor(2s);
  EXPECT_EQ(rows().size(), 12u) << "the rows in sight came from the pool";
  const auto shown = std::ranges::count_if(rows(), [](sample::Poppable* row) { return row->IsActiveAndEnabled(); });
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 12) << "the others wait, hidden";
}

TEST_P(ReactiveList, AFlingCoastsAndAShortListRestsAtItsStart) {
  Start(600);
  Add(1);
  for (const float pull : {-150, 150}) {
    player.DragBy("List", {0, pull});
    RunFor(2s);
    TakeRedrawRequest();
    Frames(5);
    EXPECT_FALSE(TakeRedrawRequest());
    EXPECT_NEAR(Depth("new Item !"), 0, 0.1);
  }
  Add(12);
  Texts().insert(Texts().begin() + 8, "Mark");
  Texts().erase(Texts().begin());
  Add(1);
  player.DragBy("List", {0, -60 * onwards}, 6);
  const float released = Depth("Mark");
  RunFor(2s);
  EXPECT_LT(Depth("Mark"), released - 20);
}

TEST_P(ReactiveList, CorrectionsAddUpWithinADrag) {
  Start(400);
  Add(4);
  Point(InputEvent::Kind::Down, 0);
  Point(InputEvent::Kind::Move, 50);
  const Node& container = *Mask().Find("Container");
  const float before = container.WorldPosition().y;
  for (int i = 0; i < 2; ++i) context->Resolve<IContainerPositionCorrectionSetter>().SetCorrection({0, 10 * onwards});
  Frames(3);
  EXPECT_NEAR(container.WorldPosition().y - before, 20 * onwards, 0.1);
}

using SpareLinks = EngineTest;

TEST_F(SpareLinks, OneLocksTheHeightAndOneKeepsTheContainerInTheMask) {
  Channel<Vec2, IContainerPositionStream> wishes;
  using Lock = DoNotAllowVerticalScrollContainerPositionStream;
  Node& scene = LoadScene([&](Node& scene) {
    Container& context = scene.Context();
    for (const char* id : {kMaskId, kContainerId}) {
      context.BindInstance(scene.AddChild("Box", At({}, {50, 50}, {100, 100}))).WithId(id);
    }
    context.BindInstance(wishes).For<Lock>();
    context.Bind<Lock>().For<MaskBoundedContainerPositionStream>();
    context.Bind<MaskBoundedContainerPositionStream>();
  });
  std::vector<Vec2> positions;
  scene.Context().Resolve<IContainerPositionStream>().Subscribe(owner, [&](Vec2 at) { positions.push_back(at); });
  for (const Vec2 wished : {Vec2{149, 900}, {150, 50}}) wishes.OnNext(wished);
  EXPECT_THAT(positions, testing::ElementsAre(Vec2{149, 50}, Vec2{50, 50}));
}

class SampleScene : public ui::UiTest {};

TEST_F(SampleScene, EachKeyAAddsARowAtTheHeadOfTheSamplesRows) {
  Open(sample::BuildSampleListScene);
  Frames(3);
  EXPECT_TRUE(player.Sees("Kangaroo"));
  EXPECT_FALSE(player.Sees("new Item !"));
  player.Type("a");
  Frames(20);
  EXPECT_TRUE(player.Sees("new Item !"));
}

}  // namespace
}  // namespace zedivi::lists
