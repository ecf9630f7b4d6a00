/*
 * Tests the reactive list at two levels. Some tests build a whole list, once growing from the top
 * and once from the bottom, and work it with keys, drags and raw pointer events, then read where
 * rows with a known text ended up. Others take a single link of the position chain, feed it wished
 * positions and row events by hand through channels, and record what it lets through. The last
 * opens the sample scene as it stands and checks which keys add a row.
 */
#include "lists/reactive/movement.h"
#include "lists/reactive/pop_controller.h"
#include "lists/reactive/sample_list.h"
#include "ui/ui_test.h"

namespace zedivi::lists {
namespace {

// The tests run once for each direction, so distances are written along the list and mirrored by
// `onwards`. `Start` must come first in a test, as it builds the list and sets `context`, which
// the other helpers rely on.
class ReactiveList : public ui::UiTest, public testing::WithParamInterface<ListDirection> {
 protected:
  void Start(float height, int poolSize = 0) {
    Open([&](Node& scene) {
      context = BuildReactiveList(scene, "List", Centered({400, height}), GetParam());
      sample::SimpleDemoInstaller{}.InstallBindings(*context, poolSize);
    });
    Frames(3);
  }
  // New strings go in at the head, so afterwards several rows may share the text "new Item !".
  void Add(int rows) {
    while (rows-- > 0) player.Type("a");
    Frames(20);
  }
  Node& Mask() { return *root->Find("List"); }

  /// From the edge where the list starts to the near edge of the row with that text.
  float Depth(const std::string& text) {
    // Hidden rows are skipped, since a row waiting in the pool stays among the mask's children.
    // The first match wins, so the text measured should be unique.
    const bool top = GetParam() == ListDirection::TopDown;
    for (auto* row : Mask().GetAllInChildren<sample::Poppable>()) {
      if (row->IsActiveAndEnabled() && row->text->GetText() == text) {
        return (EdgeY(Mask(), top) - EdgeY(row->GetNode(), top)) * onwards;
      }
    }
    // NAN makes both the near and the less-than checks fail, so a row that is not shown cannot
    // pass for one in the right place.
    return NAN;
  }
  // Pushes a raw event, so a test can keep the pointer down between steps. Here a positive `along`
  // takes the list towards its end, whereas `DragBy` needs a negative multiple of `onwards` for
  // the same way.
  void Point(InputEvent::Kind kind, float along) {
    TheInput().Push({kind, Mask().WorldPosition() + Vec2{0, along * onwards}});
    Frames(8);
  }
  std::vector<std::string>& Texts() { return context->Resolve<sample::RefreshGraphicalItemController>().strings; }

  // World y grows upwards. In a top-down list later rows lie below, so the content moves up, by
  // +1, to reach them; bottom-up it moves down, by -1.
  const float onwards = GetParam() == ListDirection::TopDown ? 1 : -1;
  Ref<Container> context;
};

INSTANTIATE_TEST_SUITE_P(Ways, ReactiveList, testing::Values(ListDirection::TopDown, ListDirection::BottomUp));

TEST_P(ReactiveList, ScrollsBetweenItsEndsAndAnInsertionKeepsThePlace) {
  Start(200);
  player.DragBy("List", {0, -80 * onwards});
  EXPECT_NEAR(Depth(Texts()[0]), 0, 0.1) << "it stays still until it has been refreshed";

  Add(12);
  // Six drags of 200 ask for more travel than the list has, so it must stop at its end. "Totop" is
  // the last row: its near edge at 160 leaves 40 of the mask's 200 for the row itself.
  for (int fling = 0; fling < 6; ++fling) player.DragBy("List", {0, -200 * onwards});
  RunFor(2s);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);
  EXPECT_LT(Mask().GetAllInChildren<sample::Poppable>().size(), 14u);

  // Seven strings at the start, 12 and then 3 added make 22. The three go in ahead of everything,
  // yet the row in sight must not shift.
  Add(3);
  EXPECT_EQ(Texts().size(), 22u);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);

  Point(InputEvent::Kind::Down, 0);
  Point(InputEvent::Kind::Move, 300);
  // However long the pull, the end row stays at most one unit past its limit.
  EXPECT_THAT(160 - Depth("Totop"), testing::AllOf(testing::Gt(0.9), testing::Le(kMaxOvershoot)));
  Point(InputEvent::Kind::Up, 300);
  EXPECT_NEAR(Depth("Totop"), 160, 0.1);

  // Changes the string at the head while the list stands at its end; the reset must both return to
  // the start and show the new text there.
  Texts()[0] = "Head";
  context->Resolve<IResetListSetter>().ResetList();
  Frames(5);
  EXPECT_NEAR(Depth("Head"), 0, 0.1);
}

// The count of rows includes hidden ones, so its staying at 12 while the list scrolls through 19
// strings shows that rows are reused and none is made.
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
  // The pull is not multiplied by `onwards`, because both signs are tried: whichever way it is
  // pulled, a list shorter than its mask must come back to its start.
  for (const float pull : {-150, 150}) {
    player.DragBy("List", {0, pull});
    RunFor(2s);
    // Taking the request clears what the movement left behind, so the check after five more frames
    // sees only what a resting list asks for.
    TakeRedrawRequest();
    Frames(5);
    EXPECT_FALSE(TakeRedrawRequest());
    EXPECT_NEAR(Depth("new Item !"), 0, 0.1);
  }
  Add(12);
  // "Mark" goes in at index 8, drops to 7 as the head is erased, and is back at 8 after the next
  // row is added. Its text is unique, which `Depth` needs to follow one row.
  Texts().insert(Texts().begin() + 8, "Mark");
  Texts().erase(Texts().begin());
  Add(1);
  player.DragBy("List", {0, -60 * onwards}, 6);
  // Read right after the release, so the further 20 units or more come from coasting and not from
  // the drag.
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
  // Both corrections are set before another frame runs, with the pointer held still. The container
  // must move by 10 + 10 = 20; if the second replaced the first, it would move by 10.
  for (int i = 0; i < 2; ++i) context->Resolve<IContainerPositionCorrectionSetter>().SetCorrection({0, 10 * onwards});
  Frames(3);
  EXPECT_NEAR(container.WorldPosition().y - before, 20 * onwards, 0.1);
}

TEST_P(ReactiveList, EachWayHasItsOwnPopControllerAndTellsWhenItsFirstRowLeavesItsStart) {
  Start(200);
  const bool topDown = GetParam() == ListDirection::TopDown;
  EXPECT_EQ(context->TryResolve<TopDownPopController>() != nullptr, topDown);
  EXPECT_EQ(context->TryResolve<BottomUpPopController>() != nullptr, !topDown);
  auto& atLimit = context->Resolve<IFirstElementIsAtLimitStream>();
  EXPECT_EQ(dynamic_cast<FirstElementIsAtLimitTopDownStream*>(&atLimit) != nullptr, topDown);
  EXPECT_EQ(dynamic_cast<FirstElementIsAtLimitBottomUpStream*>(&atLimit) != nullptr, !topDown);
  Lifetime watching;
  std::vector<bool> told;
  atLimit.Subscribe(watching, [&](bool at) { told.push_back(at); });
  Add(12);
  const auto drag = [&](float along) {
    Point(InputEvent::Kind::Down, 0);
    Point(InputEvent::Kind::Move, along);
    Point(InputEvent::Kind::Up, along);
    RunFor(2s);
  };
  drag(60);
  // From the subscription until now, through twelve insertions and a drag, a single false has been
  // told: the stream does not repeat an unchanged state.
  EXPECT_EQ(told, std::vector<bool>{false});
  // Pulled back past its start, the first row comes back to it.
  drag(-200);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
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
    // `For` ties a binding to one consumer, so the same interface can be bound at every link: the
    // wishes feed the lock, the lock feeds the mask bound, and a plain resolve gets the mask
    // bound.
    context.BindInstance(wishes).For<Lock>();
    context.Bind<Lock>().For<MaskBoundedContainerPositionStream>();
    context.Bind<MaskBoundedContainerPositionStream>();
  });
  std::vector<Vec2> positions;
  scene.Context().Resolve<IContainerPositionStream>().Subscribe(owner, [&](Vec2 at) { positions.push_back(at); });
  // The container is 100 wide and stands at 50, like the mask. Wishing 149 shifts it by 99, still
  // overlapping, so only the height 900 is put back to 50. Wishing 150 shifts it by 100, clear of
  // the mask, so it is kept at 50.
  for (const Vec2 wished : {Vec2{149, 900}, {150, 50}}) wishes.OnNext(wished);
  EXPECT_THAT(positions, testing::ElementsAre(Vec2{149, 50}, Vec2{50, 50}));
}

/// A mask 100 high with a row 20 high at its bottom and one at its top, the limits of a list told apart.
class EndLimits : public EngineTest {
 protected:
  struct Row final : Component, IPopable {};

  // Wires one limit to hand-driven channels. Results are recorded as offsets from the container,
  // which the subscriber never moves.
  template <class Limit>
  void Build() {
    LoadScene([&](Node& scene) {
      Container& context = scene.Context();
      mask = scene.AddChild("Mask", Centered({100, 100}));
      container = mask->AddChild("Container", Stretch());
      for (auto [row, placement] : {std::pair{&bottom, BottomBand(20)}, {&top, TopBand(20)}}) {
        Node& node = container->AddChild("Row", placement);
        *row = node.Add<Row>();
        (*row)->RectTransform = node;
      }
      context.BindInstance(*mask).WithId(kMaskId);
      context.BindInstance(*container).WithId(kContainerId);
      context.BindInstance(wishes).For<Limit>();
      context.BindInstance(poppedFirst).template For<Limit>();
      context.BindInstance(depoppedFirst).template For<Limit>();
      context.BindInstance(poppedLast).template For<Limit>();
      context.BindInstance(depoppedLast).template For<Limit>();
      context.Bind<Limit>();
    });
    mask->Context().Resolve<Limit>().Subscribe(
        owner, [this](Vec2 at) { positions.push_back(at.y - container->WorldPosition().y); });
  }
  /// Where a move of the container by `by` ends, from where it is.
  std::vector<float> Moves(std::initializer_list<float> by) {
    positions.clear();
    // As the container stays where it is, the moves do not add up: 10 and then -10 are both tried
    // from the same place.
    for (const float move : by) wishes.OnNext(container->WorldPosition() + Vec2{0, move});
    return positions;
  }

  Channel<Vec2, IContainerPositionStream> wishes;
  Channel<Ref<IPopable>, IPoppedFirstStream> poppedFirst;
  Channel<Ref<IPopable>, IDepoppedFirstStream> depoppedFirst;
  Channel<Ref<IPopable>, IPoppedLastStream> poppedLast;
  Channel<Ref<IPopable>, IDepoppedLastStream> depoppedLast;
  Ref<Node> mask, container;
  Ref<Row> bottom, top;
  std::vector<float> positions;
};

TEST_F(EndLimits, TheHardOnesHoldTheFirstRowAtTheBottomAndTheLastAtTheTopAndLetAbsentOnesGo) {
  Build<LimitContainerBetweenFirstAndLastItemVerticallyStream>();
  bottom->IsFirst = top->IsLast = true;
  EXPECT_THAT(Moves({10, -10}), testing::ElementsAre(10, -10)) << "no end row has come";
  poppedFirst.OnNext(Ref<IPopable>(*bottom));
  poppedLast.OnNext(Ref<IPopable>(*top));
  positions.clear();
  // Up, the first row would leave the bottom; down, the last would leave the top.
  EXPECT_THAT(Moves({10, -10}), testing::ElementsAre(0, 0));
  // No depop is sent here, so the limit has to read the flag anew with each wish. The first row
  // still holds the upward move to 0.
  top->IsLast = false;
  EXPECT_THAT(Moves({10, -10}), testing::ElementsAre(0, -10)) << "a row no longer last counts as none";
  // The row's `IsFirst` is still true, so the depop alone must release it.
  depoppedFirst.OnNext(Ref<IPopable>(*bottom));
  EXPECT_THAT(Moves({10}), testing::ElementsAre(10));
}

TEST_F(EndLimits, AnElasticOneBringsAnEndRowBackAsSoonAsItComesPastItsLimit) {
  Build<LimitContainerBetweenFirstAndLastItemVerticallyWithElasticityBottomUpStream>();
  bottom->IsFirst = true;
  // Lifts the bottom row 30 above the mask's bottom before the limit knows of any row.
  container->SetWorldPosition(container->WorldPosition() + Vec2{0, 30});
  const float past = EdgeY(bottom->GetNode(), false) - EdgeY(*mask, false);
  ASSERT_GT(past, 1);
  // No frame has run: the pop itself brings it back.
  poppedFirst.OnNext(Ref<IPopable>(*bottom));
  EXPECT_THAT(positions, testing::ElementsAre(testing::FloatNear(-past, 0.01f)));
}

TEST_F(EndLimits, TheFirstRowIsAtItsLimitWithinAThousandthOfAUnit) {
  Node& scene = LoadScene([&](Node& scene) {
    mask = scene.AddChild("Mask", Centered({100, 100}));
    container = mask->AddChild("Container", Stretch());
    for (auto [row, placement] : {std::pair{&bottom, BottomBand(20)}, {&top, TopBand(20)}}) {
      Node& node = container->AddChild("Row", placement);
      *row = node.Add<Row>();
      (*row)->RectTransform = node;
    }
    Container& context = scene.Context();
    context.BindInstance(*mask).WithId(kMaskId);
    context.BindInstance(poppedFirst);
    context.BindInstance(depoppedFirst);
    // Both streams offer the same interface in one context, so ids tell them apart.
    context.Bind<FirstElementIsAtLimitTopDownStream>().WithId("TopDown");
    context.Bind<FirstElementIsAtLimitBottomUpStream>().WithId("BottomUp");
  });
  const Vec2 rest = container->WorldPosition();
  for (const auto& [id, first, outwards] : {std::tuple{"TopDown", &top, 1.f}, {"BottomUp", &bottom, -1.f}}) {
    (*first)->IsFirst = true;
    Lifetime watching;
    // Empty until the stream tells something, so silence matches neither true nor false.
    std::optional<bool> at;
    scene.Context().Resolve<IFirstElementIsAtLimitStream>(id).Subscribe(watching, [&](bool now) { at = now; });
    poppedFirst.OnNext(Ref<IPopable>(**first));
    // The tolerance is one-sided: 0.0005 past the edge still counts as at the limit, 0.002 does
    // not, and 5 units inside the mask does. The false in between makes the last true a fresh
    // report.
    for (const auto [past, atLimit] : {std::pair{0.0005f, true}, {0.002f, false}, {-5.f, true}}) {
      container->SetWorldPosition(rest + Vec2{0, past * outwards});
      Frames(2);
      EXPECT_EQ(at, atLimit) << id << " " << past << " past the edge";
    }
    // The state was true just before, and no frame runs here, so the depop itself must tell false.
    depoppedFirst.OnNext(Ref<IPopable>(**first));
    EXPECT_EQ(at, false);
    // The next direction measures from `rest` as well, and its row must start at its own edge.
    container->SetWorldPosition(rest);
  }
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
  // A reference to the live strings, so it also shows the rows added by the keys typed after it.
  auto& strings = root->Find("List")->Context().Resolve<sample::RefreshGraphicalItemController>().strings;
  player.Type("A");
  player.Type("b");
  Frames(20);
  // "a" and "A" add one each and "b" none, which makes 2.
  EXPECT_EQ(std::ranges::count(strings, "new Item !"), 2) << "the key with shift too, and no other";
}

}  // namespace
}  // namespace zedivi::lists
