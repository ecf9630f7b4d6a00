/*
 * Runs small animator graphs frame by frame and checks when their states, events and parameters
 * change. A templated fixture builds one scene and binds one controller to it; the tests drive the
 * graph through the receiver, listen through the dispatcher and read the outcome from the
 * animator. Setters store a value and the graph moves when frames run, so the order of calls is
 * set, run, check. A frame is 1/60 s: 30 frames stand for half a second.
 */
#include <climits>

#include "animbind/bubble_controller.h"
#include "animbind/points_controller.h"
#include "animbind/sample_flow.h"
#include "animbind/sample_panel.h"
#include "animbind/toast_controller.h"
#include "engine/anim/clip.h"
#include "engine/anim/timeline.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/frame.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace zedivi::animbind {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

template <class Controller>
class AnimatorFixture : public EngineTest {
 protected:
  // The children are in place before the animator is added. The first state has not been entered
  // when this ends, so listeners that a test connects afterwards still see that entry, as "+Idle"
  // in the traces shows.
  AnimatorFixture() {
    LoadScene([this](Node& root) {
      node = root.AddChild("Subject");
      box = node->AddChild("Box", Centered({10, 20}, {50, 50}));
      light = box->AddChild("Light").Add<Image>();
      for (const char* name : {"Point1", "Point2", "Point3"}) node->AddChild(name);
      const auto binding = AddAnimator<Controller>(*node);
      receiver = binding.receiver;
      events = binding.events;
      animator = receiver->animator;
    });
  }

  /// Notes "+State" and "-State".
  void Trace(std::initializer_list<std::string> states) {
    // Both closures copy the name, since the list's strings are gone by the time a state is
    // entered. They share one trace, which so keeps the order across states.
    for (const std::string& state : states) {
      animator->OnEnter(state, owner, [this, state] { trace.push_back("+" + state); });
      animator->OnExit(state, owner, [this, state] { trace.push_back("-" + state); });
    }
  }
  float Alpha() const { return node->Get<CanvasGroup>()->Alpha(); }

  Ref<Node> node, box;
  Ref<Image> light;
  Ref<typename Controller::Receiver> receiver;
  Ref<typename Controller::Dispatcher> events;
  Ref<Animator> animator;
  std::vector<std::string> trace;
};

using FlowTest = AnimatorFixture<SampleFlow>;
using PanelTest = AnimatorFixture<SamplePanel>;
using BubbleTest = AnimatorFixture<BubbleController>;
using PointsTest = AnimatorFixture<PointsController>;
using ToastTest = AnimatorFixture<ToastController>;

TEST_F(FlowTest, ReceiverAndNamesReachTheSameParameters) {
  EXPECT_EQ(NameHash("Next"), -1541554430);
  // Counting wraps at the end of the range: 2147483647 plus 1 reads back as -2147483648. Reset
  // then gives the default, -1, not 0.
  animator->SetInt("Branch", INT_MAX);
  receiver->BranchIncrement();
  EXPECT_EQ(animator->GetInt(NameHash("Branch")), INT_MIN);
  receiver->BranchReset();
  receiver->BranchDecrement();
  EXPECT_EQ(receiver->BranchGet(), -2);
  receiver->WaitSpeedSet(5);
  receiver->WaitSpeedReset();
  // Compared by its bits, because 0x3EAAAAAA is one step below the float nearest to a third,
  // 0x3EAAAAAB, and a tolerance would take them for the same.
  EXPECT_EQ(std::bit_cast<uint32_t>(receiver->WaitSpeedGet()), 0x3EAAAAAAu);

  // A known name used with the wrong type is logged and the call returns; a state name that the
  // graph lacks throws.
  animator->SetBool("Branch", true);
  EXPECT_TRUE(WasLogged("SampleFlow has no bool parameter Branch"));
  EXPECT_THROW(animator->IsIn("Nowhere"), std::invalid_argument);
  receiver->animator = nullptr;
  EXPECT_ANY_THROW(receiver->NextSet());
}

TEST_F(FlowTest, TheReceiverListsWhatAToolMayInvokeByTheKindOfItsArgument) {
  using Receiver = SampleFlowReceiver;
  std::vector<std::pair<std::string_view, size_t>> listed;
  for (const auto& operation : Receiver::ClickableOperations()) {
    // Both variants list their alternatives in the same order, so the marker's index tells the
    // argument of the call: 0 for none, 1 for bool, 2 for int, 3 for float.
    EXPECT_EQ(operation.marker.index(), operation.call.index()) << operation.name;
    listed.emplace_back(operation.name, operation.marker.index());
  }
  EXPECT_THAT(listed,
              testing::ElementsAre(Pair("NextSet", 0), Pair("NextReset", 0), Pair("AbortSet", 0), Pair("AbortReset", 0),
                                   Pair("SpinSet", 1), Pair("SpinSetTrue", 0), Pair("SpinSetFalse", 0),
                                   Pair("SpinReset", 0), Pair("BranchSet", 2), Pair("BranchReset", 0),
                                   Pair("BranchIncrement", 2), Pair("BranchIncrement", 0), Pair("BranchDecrement", 0),
                                   Pair("WaitSpeedSet", 3), Pair("WaitSpeedReset", 0)));
  // Invoked through the list, as a tool would.
  const auto increment = std::get<void (Receiver::*)(int)>(Receiver::ClickableOperations()[10].call);
  ((*receiver).*increment)(5);
  // The list is read by position: entry 10 is the BranchIncrement that takes an int, and 5 on the
  // default of -1 gives 4.
  EXPECT_EQ(receiver->BranchGet(), 4);
  EXPECT_THAT(PointsControllerReceiver::ClickableOperations(), testing::IsEmpty());
}

// Names are looked up once for all the animators of a graph: a second animator and a second asking agree with the
// first, whatever the form of the name, and an unknown name fails every time.
TEST_F(FlowTest, AStateIsTheSameForEveryFormOfItsNameAndEveryAnimator) {
  const Ref<Animator> other = AddAnimator<SampleFlow>(node->Parent()->AddChild("Other")).receiver->animator;
  // Both animators enter Idle, then the first alone gets Next, so an answer mixed up between the
  // two would show.
  Frames(1);
  receiver->NextSet();
  Frames(1);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(animator->IsIn("Ask") && animator->IsIn("_Inner.Ask") && animator->IsIn("BaseLayer._Inner.Ask"));
    EXPECT_FALSE(other->IsIn("Ask") || other->IsIn("_Inner.Ask"));
    EXPECT_TRUE(other->IsIn("Idle") && other->IsIn("BaseLayer.Idle"));
    EXPECT_FALSE(animator->IsIn("Idle") || animator->IsIn("BaseLayer.Idle"));
    EXPECT_THROW(other->IsIn("Inner.Ask"), std::invalid_argument);
    EXPECT_THROW(animator->IsIn("Nowhere"), std::invalid_argument);
  }
}

TEST_F(FlowTest, TriggerSetTwiceCountsOnceAndNothingRunsInTheSetter) {
  Trace({"Idle", "Choose", "Ask"});
  receiver->NextSet();
  // A trigger is a flag, not a counter: setting it again adds nothing, and the run that uses it
  // clears it.
  receiver->NextSet();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_TRUE(receiver->NextGet());
  Frames();
  EXPECT_THAT(trace, ElementsAre("+Idle", "-Idle", "+Choose", "-Choose", "+Ask"));
  EXPECT_FALSE(receiver->NextGet());
}

TEST_F(FlowTest, EntryClearsStaleTriggersButKeepsThoseOfItsListeners) {
  // Next is set here while Choose is being entered, yet the graph still rests in Ask two frames
  // later: it does not carry over past the entry into Ask.
  animator->OnEnter("Choose", owner, [&] { receiver->NextSet(); });
  receiver->NextSet();
  Frames(2);
  EXPECT_TRUE(animator->IsIn("_Inner.Ask"));

  // Ask is already entered, so Abort and then Next are needed for it to be entered again. Set by a
  // listener of that entry, the trigger holds and leads on to Done.
  events->OnBaseLayer_InnerAskEnter.Connect(*receiver, &SampleFlowReceiver::NextSet);
  receiver->AbortSet();
  Frames();
  receiver->NextSet();
  Frames();
  EXPECT_EQ(DescribeAnimators(), node->Path() + " (SampleFlow): BaseLayer.Done, Branch=7\n");
}

TEST_F(FlowTest, SkipsNothingAt999TimesSpeed) {
  Trace({"Wait1", "Wait2", "Done"});
  // One frame plays 999 / 60 = 16.65 s at this speed, and the event must still fall once between
  // the entry and the exit of each wait.
  animator->ClipEvent("Half").Connect(owner, [&] { trace.push_back("half"); });
  receiver->WaitSpeedSet(999);
  receiver->BranchSet(1);
  receiver->NextSet();
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("+Wait1", "half", "-Wait1", "+Wait2", "half", "-Wait2", "+Done"));
}

TEST_F(FlowTest, WaitsFollowTheirSpeedAndTheTimeScale) {
  receiver->WaitSpeedSet(0.5f);
  receiver->BranchSet(2);
  receiver->NextSet();
  SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(animator->IsIn("Wait2"));
  SetTimeScale(2);
  // 30 frames are 0.5 s, doubled by the time scale and halved by the wait's speed: 0.5 s played,
  // half of the wait.
  Frames(30);
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5, 1e-4);
  Frames(30);
  EXPECT_TRUE(animator->IsIn("Done"));
}

TEST_F(FlowTest, PlayLeavesTheStateAtTheNextRunAndIsLostWhereNothingRuns) {
  Trace({"Idle", "Parked"});
  Frames();
  animator->Play("Parked");
  EXPECT_THAT(trace, ElementsAre("+Idle"));
  Frames();
  EXPECT_THAT(trace, ElementsAre("+Idle", "-Idle", "+Parked"));
  // The state's own transitions lead on from there.
  receiver->NextSet();
  Frames();
  EXPECT_TRUE(animator->IsIn("Idle"));

  // A request made while the node is off is lost: switched on again, the graph starts in Idle and
  // not in Parked.
  node->SetActive(false);
  animator->Play("Parked");
  node->SetActive(true);
  Frames(2);
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_THROW(animator->Play("Nowhere"), std::invalid_argument);
}

TEST_F(FlowTest, EndlessCycleGoesRoundOnceAFrame) {
  // Conditions that stay true could keep one run going round for ever. It stops after one round,
  // so two frames give two visits.
  Trace({"Ping"});
  receiver->SpinSetTrue();
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("+Ping", "-Ping", "+Ping", "-Ping"));
}

TEST_F(FlowTest, ListenerMayDeactivateRestartOrDestroy) {
  Trace({"Idle", "Choose"});
  Action listener = [&] { node->SetActive(false); };
  events->OnBaseLayerIdleExit.Connect(owner, [&] { listener(); });
  const auto leaveIdle = [&] {
    trace.clear();
    receiver->BranchSet(1);
    receiver->NextSet();
    Frames();
  };

  leaveIdle();
  // The run stops at the exit and does not enter Choose. Switching the node off also puts Branch
  // back from 1 to -1.
  EXPECT_THAT(trace, ElementsAre("+Idle", "-Idle"));
  EXPECT_EQ(receiver->BranchGet(), -1);
  receiver->NextSet();
  EXPECT_FALSE(receiver->NextGet());

  node->SetActive(true);
  // Off and on inside the listener is a new start: Idle is entered afresh and the interrupted
  // transition is not finished. Branch is set after it, so its 2 holds.
  listener = [&] {
    node->SetActive(false);
    node->SetActive(true);
    receiver->BranchSet(2);
  };
  leaveIdle();
  Frames();
  EXPECT_THAT(trace, ElementsAre("+Idle", "-Idle", "+Idle"));
  EXPECT_EQ(receiver->BranchGet(), 2);

  // The node goes away in the middle of its own transition: nothing is called after the exit, and
  // the Ref turns false.
  listener = [&] { node->Destroy(); };
  leaveIdle();
  Frames();
  EXPECT_THAT(trace, ElementsAre("-Idle"));
  EXPECT_FALSE(animator);
}

TEST_F(FlowTest, EveryVisitGetsAnUpdateAndAThrowingBehaviourStopsNothing) {
  struct Thrower : StateBehaviour {
    void OnStateUpdate(Animator&, const StateInfo& state, int) override {
      throw std::runtime_error(std::string(state.path));
    }
  };
  // Choose is entered and left within one run, yet gets its update. It is visited once in three
  // frames, hence a single error, and the graph goes on to Ask.
  animator->AddBehaviour<Thrower>("Choose");
  receiver->NextSet();
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BaseLayer.Choose")));
  EXPECT_TRUE(animator->IsIn("Ask"));
}

TEST_F(PointsTest, FlagsChooseTheMomentsThatAreRaised) {
  events->OnBaseLayerThreePointsEnter.Connect(owner, [&] { trace.push_back("enter"); });
  events->OnBaseLayerThreePointsUpdate.Connect(owner, [&] { trace.push_back("update"); });
  events->OnBaseLayerThreePointsIK.Connect(owner, [&] { trace.push_back("ik"); });
  events->OnBaseLayerTwoPointsExit.Connect(owner, [&] { trace.push_back("exit"); });
  // Set before the first run, so that leaving TwoPoints raises nothing.
  animator->GetBehaviour<PointsController::BaseLayerTwoPointsSB>()->exit = false;
  RunFor(2s);
  EXPECT_EQ(node->Find("Point3")->Scale(), (Vec2{1, 1}));
  animator->GetBehaviour<PointsController::BaseLayerThreePointsSB>()->update = true;
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("enter", "update", "update"));
}

// A row's animator is made for every row in sight: a state that raises no event holds no behaviour to pass nothing on.
TEST_F(BubbleTest, OnlyTheStatesThatRaiseEventsHoldABehaviour) {
  EXPECT_EQ(animator->GetBehaviour<BubbleController::BaseLayerHiddenSB>(), nullptr);
  EXPECT_EQ(animator->GetBehaviour<BubbleController::BaseLayerVisibleSB>(), nullptr);
  EXPECT_NE(animator->GetBehaviour<BubbleController::BaseLayerFadingSB>(), nullptr);
  EXPECT_NE(animator->GetBehaviour<BubbleController::BaseLayerFadingDoneSB>(), nullptr);
}

TEST_F(ToastTest, AnAnimatorOfNoEventsTakesItsFirstBehaviourLater) {
  EXPECT_EQ(animator->GetBehaviour<DispatchBehaviour>(), nullptr);
  Trace({"Visible"});
  receiver->IsVisibleSet(true);
  RunFor(1s);
  EXPECT_THAT(trace, ElementsAre("+Visible"));
}

TEST_F(BubbleTest, FadesThenRestsWithoutRedrawing) {
  events->OnBaseLayerFadingExit.Connect(owner, [&] { trace.push_back("faded"); });
  events->OnBaseLayerFadingDoneEnter.Connect(owner, [&] { trace.push_back("done"); });
  for (const bool visible : {true, false}) {
    receiver->IsVisibleSet(visible);
    RunFor(1s);
    EXPECT_EQ(Alpha(), visible ? 1 : 0);
    // Takes away the request left by the fade, so the check after the five frames sees what the
    // resting graph asks for.
    TakeRedrawRequest();
    Frames(5);
    EXPECT_FALSE(TakeRedrawRequest());
  }
  EXPECT_THAT(trace, ElementsAre("faded", "done"));
}

// At rest its clip's played time still runs on with the frames, and a change of parameter still moves it at once.
TEST_F(BubbleTest, ARestingAnimatorKeepsItsClockAndWakes) {
  receiver->IsVisibleSet(true);
  RunFor(1s);
  const StateInfo rested = animator->CurrentState();
  ASSERT_GT(rested.length.count(), 0);
  Frames(30);
  // 30 frames add 0.5 s divided by the clip's length, and the time may pass 1: a clip of 0.25 s
  // would add 2.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, rested.normalizedTime + 0.5 / rested.length.count(), 1e-4);
  receiver->IsVisibleSet(false);
  Frames(2);
  EXPECT_LT(Alpha(), 1);
}

TEST_F(PanelTest, TurnsRoundFromWhereItIsAndDropsStaleTriggers) {
  receiver->HideSet();
  Frames();
  EXPECT_FALSE(box->IsActiveSelf());
  receiver->ShowSet();
  Frames(31);
  EXPECT_TRUE(box->IsActiveSelf());
  // Halfway between -80, where the hidden box lies, and 20, its place in the scene.
  EXPECT_NEAR(box->AnchoredPosition().y, -30, 0.01);

  // The panel is showing already, so this Show is spare. It must not open the panel again once
  // Hide has turned it round from about half its alpha.
  receiver->ShowSet();
  Frames();
  receiver->HideSet();
  Frames(2);
  EXPECT_NEAR(Alpha(), 0.5, 0.03);
  RunFor(1s);
  EXPECT_TRUE(animator->IsIn("Hidden"));
  EXPECT_EQ(box->AnchoredPosition(), (Vec2{10, -80}));
}

TEST_F(PanelTest, LateActivationIsDrawnInTheDefaultPose) {
  receiver->ShowSet();
  RunFor(2s);
  node->SetActive(false);
  const Subscription late = AtNext(Phase::LateUpdate, [&] { node->SetActive(true); });
  Frames();
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(PanelTest, LoopRaisesEachLapAndCanBeOverridden) {
  int laps = 0;
  animator->ClipEvent("Lap").Connect(owner, [&] { ++laps; });
  receiver->BlinkSetTrue();
  Frames();
  // One frame now plays 195 / 60 = 3.25 s of a loop that lasts 1 s: three laps are raised and the
  // pose is that of a quarter.
  animator->speed = 195;
  Frames();
  EXPECT_EQ(laps, 3);
  EXPECT_NEAR(light->GetColor().r, 0.25, 1e-3);
  EXPECT_NEAR(light->FillAmount(), 0.5, 1e-3);

  // The second track names a child that does not exist and is not optional: that gives an error,
  // but the first track still sets the width to 7.
  const auto skin = std::make_shared<AnimationClip>(AnimationClip::Parse(Json::Parse(
      R"({"name":"On","length":0,"loop":false,"tracks":[{"path":"Box","optional":false,"channel":"width",
          "keys":[[0,7,"step"]]},{"path":"Gone","optional":false,"channel":"x","keys":[]}]})")));
  EXPECT_TRUE(animator->OverrideClip("On", skin));
  EXPECT_FALSE(animator->OverrideClip("On", skin));
  Frames();
  EXPECT_EQ(box->Size().x, 7);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot move 'Gone'")));
}

TEST_F(PanelTest, ALoopHeldAtASpeedOfNothingGoesRoundAgainWhenItsSpeedComesBack) {
  int laps = 0;
  animator->ClipEvent("Lap").Connect(owner, [&] { ++laps; });
  receiver->BlinkSetTrue();
  Frames();
  animator->speed = 0;
  Frames(5);
  const int held = laps;
  const float fill = light->FillAmount();
  Frames(5);
  EXPECT_EQ(laps, held);
  EXPECT_EQ(light->FillAmount(), fill);
  animator->speed = 195;
  Frames();
  EXPECT_EQ(laps, held + 3);
}

TEST_F(PanelTest, TimelinePausesAndResumes) {
  Timeline& timeline = Instantiate([&]() -> Timeline& { return AddTimeline<SamplePanel>(*node, "Turn"); });
  timeline.onClipEvent.Connect(owner, [&](const std::string& name) { trace.push_back(name); });
  EXPECT_EQ(timeline.Length(), 2s);
  timeline.Play();
  Frames(60);
  timeline.Pause();
  Frames(60);
  EXPECT_NEAR(box->Rotation(), 45, 0.01);
  timeline.Play();
  // One frame more than the second that is left, so that the end is passed and the timeline stops
  // by itself.
  Frames(61);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(box->Rotation(), 90);
  EXPECT_THAT(trace, ElementsAre("Turned"));
}

}  // namespace
}  // namespace zedivi::animbind
