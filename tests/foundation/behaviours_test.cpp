/*
 * Runs animator behaviours on a small sample graph and checks the states, configuration,
 * preferences and messages that result. The graph begins in "Ask", where a check raises one of two
 * events that the fixture wires to the triggers "Yes" and "No", leading to "Agreed" or "Refused";
 * "Again" leads back to "Ask". Behaviours act while frames run, so their fields can be filled in
 * after they are added, before the frames are stepped.
 */
#include "animbind/sample_decision.h"
#include "engine/io/preferences.h"
#include "foundation/animator/flow_behaviours.h"
#include "foundation/animator/setting_behaviours.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

struct Behaviours : EngineTest {
  void Decide(AnimatorEvent& yes, AnimatorEvent& no) {
    WireToTrigger(yes, animator, "Ask", "Yes");
    WireToTrigger(no, animator, "Ask", "No");
  }

  /// Refused at first, and agreed once `change` has run.
  void ExpectAnswerTurns(const Action& change) {
    Frames(3);
    EXPECT_TRUE(animator.IsIn("Refused"));
    change();
    // Entering "Ask" again repeats the check, this time against what `change` or the behaviours of
    // "Refused" have altered.
    animator.SetTrigger("Again");
    Frames(3);
    EXPECT_TRUE(animator.IsIn("Agreed"));
  }

  // Members are initialised in the order of their declaration, so the node must stay above the
  // animator that is added to it.
  Node& node = LoadScene().AddChild("Flow");
  Animator& animator = node.Add<Animator>(animbind::SampleDecision::kGraph);
};

TEST_F(Behaviours, BranchOnAConfigurationFlag) {
  auto& check = AddOnEnter<CheckConditionInConfigBehaviour>(animator, "Ask");
  check.configKey = "OnlineMode";
  Decide(check.configTrue, check.configFalse);
  // The flag is not set at first, which counts as false. "Refused" itself then turns it on, so the
  // second check agrees with an empty `change`.
  auto& set = animator.AddBehaviour<SetBoolConfigParameterBehaviour>("Refused");
  set.configKey = "OnlineMode";
  set.val = true;
  AddOnEnter<ResetConfigBehaviour>(animator, "Agreed");
  ExpectAnswerTurns([] {});
  // The reset on entering "Agreed" has taken back the true that "Refused" had set.
  EXPECT_FALSE(MainConfig().GetBoolean("OnlineMode"));
}

TEST_F(Behaviours, BranchOnAConfigurationText) {
  auto& check = AddOnEnter<CheckValueStringExistInConfigBehaviour>(animator, "Ask");
  check.keyToCheckInConfig = "GameRoomId";
  Decide(check.triggerSucessEvent, check.triggerFailureEvent);
  ExpectAnswerTurns([] { MainConfig().SetString("GameRoomId", "R9"); });
}

TEST_F(Behaviours, BranchOnAPreferenceAndDeleteIt) {
  auto& check = AddOnEnter<CheckHasPlayerPrefsBehaviour>(animator, "Ask");
  // One chained assignment gives the check and the deletion the same key. It also adds the
  // deleting behaviour to "Agreed", so the preference lasts until the check has found it.
  check.playerPrefKey = AddOnEnter<DeletePlayerPrefsBehaviour>(animator, "Agreed").playerPrefKey = "Seen";
  Decide(check.configTrue, check.configFalse);
  // The stored value is 0 on purpose: the check asks whether the key is present, not what it
  // holds.
  ExpectAnswerTurns([] { Prefs().SetInt("Seen", 0); });
  EXPECT_FALSE(Prefs().Has("Seen"));
}

TEST_F(Behaviours, CopyBetweenParametersAndPreferences) {
  auto& set = AddOnEnter<SetAnimatorParametersBehaviour>(animator, "Ask");
  // Both act on entering "Ask", and the parameter must be set before it is stored, or "Kept" would
  // not receive the 2.
  auto& store = AddOnEnter<SetPlayerPrefsParameterValueBehaviour>(animator, "Ask");
  auto& load = AddOnEnter<SetAnimatorFromPlayerPrefsBehaviour>(animator, "Agreed");
  set.intType = store.intType = load.boolType = true;
  set.animatorParameterKey = store.parameterName = "Count";
  set.newIntValue = 2;
  store.playerPrefKey = load.playerPrefKey = "Kept";
  // Storing also fires this trigger, which moves the graph to "Agreed", where the preference is
  // loaded into "Flag".
  store.nextTrigger = "Yes";
  load.animatorParameterKey = "Flag";
  Frames(3);
  EXPECT_EQ(Prefs().GetInt("Kept"), 2);
  EXPECT_FALSE(animator.GetBool("Flag")) << "only 1 is true";
}

TEST_F(Behaviours, AFirstUpdateActionRunsOnceForEachVisit) {
  auto& action = animator.AddBehaviour<ComponentActionBehaviour>("Ask");
  action.inUpdateOnce = true;
  auto& relay = node.Add<EventFromStateBehaviourScript>();
  relay.actionBehaviour = action;
  int runs = 0;
  relay.stateEvent.Connect(owner, [&] { ++runs; });
  Frames(5);
  EXPECT_EQ(runs, 1);
  // The two triggers lead out of "Ask" and back into it, which makes a second visit and so a
  // second run.
  animator.SetTrigger("Yes");
  animator.SetTrigger("Again");
  Frames(5);
  EXPECT_EQ(runs, 2);
  // Switching the node off and on also counts as a new visit, although no trigger was set.
  node.SetActive(false);
  node.SetActive(true);
  Frames(5);
  EXPECT_EQ(runs, 3);
}

TEST_F(Behaviours, AStateThatOnlyActsOnEnteringLetsTheFrameLoopRest) {
  auto& action = AddOnEnter<ComponentActionBehaviour>(animator, "Ask");
  Frames(5);
  // The next work lies more than a second ahead, so the frame loop has nothing to wake for until
  // then. With `inUpdate` set, work is due at once, at a difference of zero or less.
  EXPECT_GT(Application::Current().NextWork() - UnscaledTime(), 1s) << "a state that waits for its trigger is still";
  action.inUpdate = true;
  Frames(1);
  EXPECT_LE(Application::Current().NextWork() - UnscaledTime(), 0s) << "one that acts on each update is not";
}

TEST_F(Behaviours, AMessageNeedsAReceiver) {
  // Returning false tells the sender that the message was not taken. The cast throws unless the
  // parameter holds exactly an int, as the 3 sent below does.
  struct Bell final : Component, INamedMessageReceiver {
    bool ReceiveMessage(std::string_view message, const std::any& parameters) override {
      if (message == "Ring") rings += std::any_cast<int>(parameters);
      return message == "Ring";
    }
    int rings = 0;
  };
  const auto& bell = node.Add<Bell>();
  auto& ring = AddOnEnter<ComponentMessageBehaviour>(animator, "Ask");
  ring.message = "Ring";
  ring.parameters = 3;
  AddOnEnter<ComponentMessageBehaviour>(animator, "Ask").message = "Knock";
  Frames(3);
  EXPECT_EQ(bell.rings, 3);
  // "Ring" was taken, so the one error is for "Knock", which the bell turned down.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Knock has no receiver")));
}

}  // namespace
}  // namespace zedivi
