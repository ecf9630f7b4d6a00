/*
 * Drives tweens on one node frame by frame and checks where the node stands and which callbacks
 * ran. The expected positions rest on sixty frames making one second, so thirty frames take a
 * linear one-second slide from 0 to 100 halfway, to 50. Callbacks append to a shared trace, whose
 * order shows what started, completed or was silenced. Cancellation and a lost node surface as an
 * OperationCanceled thrown from the awaited task.
 */
#include "engine/anim/tween.h"

#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
 protected:
  Action Note(std::string text) {
    return [this, text] { trace.push_back(text); };
  }
  // Linear easing keeps the position proportional to the time passed, so the tests can work out X
  // by hand.
  Tween SlideTo(float x, Seconds time = 1s) {
    return TweenAnchoredPosition(owner, *node, {x, 0}, time).SetEase(Ease::Linear);
  }
  float X() const { return node->AnchoredPosition().x; }

  Ref<Node> node = LoadScene().AddChild("Card", Centered({10, 10}));
  std::vector<std::string> trace;
};

// Curves may leave the range from 0 to 1: "pop" and "out_back" overshoot it and "in_back" dips
// below it, while "step" still holds 0 at 0.99.
TEST(EaseTest, CurvesHaveTheirKnownValues) {
  const std::tuple<const char*, float, float> cases[] = {{"in", 0.5f, 0.3248f},         {"out", 0.275f, 0.8f},
                                                         {"pop", 0.425f, 1.025f},       {"out_expo", 0.5f, 0.9688f},
                                                         {"in_back", 0.5f, -0.088f},    {"out_back", 0.5f, 1.088f},
                                                         {"out_bounce", 0.5f, 0.7656f}, {"step", 0.99f, 0}};
  for (const auto& [name, t, expected] : cases) EXPECT_NEAR(Eased(EaseNamed(name).value(), t), expected, 1e-3) << name;
}

TEST_F(TweenTest, DelayedTweenStartsFromWhatItThenFinds) {
  SlideTo(100).SetDelay(1s).OnStart(Note("start")).OnComplete(Note("end"));
  Frames(30);
  EXPECT_TRUE(HasTweens(*node));
  EXPECT_THAT(trace, IsEmpty());
  // Moved during the delay: at 1.5 s the slide is halfway from 50 to 100, thus at 75. A start
  // recorded when the tween was made would give 50.
  node->SetAnchoredPosition({50, 0});
  Frames(60);
  EXPECT_NEAR(X(), 75, 0.01);
  Frames(30);
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(trace, ElementsAre("start", "end"));
  EXPECT_FALSE(HasTweens(*node));
}

TEST_F(TweenTest, ARestartBeginsAgainFromWhatItThenFindsAndOneOverStaysOver) {
  const Tween slide = SlideTo(100).OnStart(Note("start")).OnComplete(Note("end"));
  Frames(30);
  ASSERT_NEAR(X(), 50, 0.01);
  slide.Restart();
  Frames(30);
  EXPECT_NEAR(X(), 75, 0.01);
  Frames(30);
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(trace, ElementsAre("start", "start", "end"));
  // The slide is over by now, so this restart must neither move the node from the 0 set next nor
  // attach a tween again.
  slide.Restart();
  node->SetAnchoredPosition({});
  Frames(30);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(HasTweens(*node));
}

TEST_F(TweenTest, ReplacementSilencesOnlyTheSameProperty) {
  SlideTo(100).OnComplete(Note("first"));
  TweenScale(owner, *node, 2, 1s).OnComplete(Note("scale"));
  Frames(10);
  // Both slides move the anchored position, so the first ends without its completion callback. The
  // scale is another property and still completes.
  SlideTo(-100).Replace().OnComplete(Note("second"));
  RunFor(2s);
  EXPECT_THAT(trace, ElementsAre("scale", "second"));
}

TEST_F(TweenTest, CancellingStopsOrJumps) {
  for (const auto [effect, x] : {std::pair{OnCancel::Stop, 50}, {OnCancel::JumpToEnd, 100}}) {
    node->SetAnchoredPosition({});
    CancellationSource source;
    Task<> wait = SlideTo(100).Wait(source.Token(), effect);
    Frames(30);
    source.Cancel();
    ASSERT_TRUE(wait.IsDone());
    EXPECT_THROW(wait.TakeResult(), OperationCanceled);
    Frames(5);
    EXPECT_NEAR(X(), x, 0.01);
    // The token is already cancelled here, and a wait that begins with it must throw as well.
    EXPECT_THROW(Await(SlideTo(0).Wait(source.Token(), effect)), OperationCanceled);
  }
}

TEST_F(TweenTest, SequenceKeepsItsOrderInOneLongFrame) {
  // Steps passed within one frame must still run in turn: the slide back starts from the 100 that
  // the slide there reaches, and "there" is noted before "back".
  const Tween sequence = TweenSequence(owner)
                             .AppendCallback(Note("first"))
                             .Append(SlideTo(100).OnComplete(Note("there")))
                             .Join(TweenScale(owner, *node, 3, 2s))
                             .Append(SlideTo(0))
                             .AppendCallback(Note("back"));
  // One frame is 2.5 s: half way back once the scale, which the slide there joined, has ended.
  SetTimeScale(150);
  Frames();
  EXPECT_NEAR(X(), 50, 0.01);
  EXPECT_EQ(node->Scale().x, 3);
  Await(sequence.Wait());
  EXPECT_THAT(trace, ElementsAre("first", "there", "back"));
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsNode) {
  auto shortLived = std::make_unique<Lifetime>();
  // The tween's own update destroys its owner, so the completion that would follow in the same
  // frame must not be noted.
  TweenValue(*shortLived, 0, 1, 0s, [&](float) { shortLived.reset(); }).OnComplete(Note("value"));
  Task<> wait = SlideTo(100).OnComplete(Note("slide")).Wait();
  Frames();
  // Loading a scene takes away the one that holds the node, which cancels the slide and makes its
  // wait throw.
  LoadScene();
  EXPECT_THROW(Await(std::move(wait)), OperationCanceled);
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(TweenTest, PunchReturnsAndWorldRotationGoesTheShortWay) {
  node->SetRotation(350);
  TweenWorldRotation(owner, *node, 10, 200ms).SetEase(Ease::Linear);
  const Tween punch = PunchScale(owner, *node, {-0.2f, -0.2f}, 300ms);
  Frames(6);
  // Six frames are 100 ms: a third of the punch, where the scale is 1 - 0.2 = 0.8, and half of the
  // turn. The short way from 350 to 10 is 20 degrees, so half of it reaches 360, read as 0; the
  // long way would be at 180.
  EXPECT_NEAR(node->Scale().x, 0.8, 1e-3);
  EXPECT_NEAR(node->Rotation(), 0, 1e-3);
  punch.Complete();
  EXPECT_EQ(node->Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace zedivi
