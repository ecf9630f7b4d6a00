/*
 * Sends each controller in a table its requests and checks that the graph first enters the moving
 * state and then comes to rest in the expected one. Each controller gets a new scene, and its
 * steps run one after another on the same animator.
 */
#include "animbind/game_invitation_controller.h"
#include "animbind/new_end_game_popup_top_flexible_animator_controller.h"
#include "animbind/play_with_friends_bounce_button_controller.h"
#include "animbind/play_with_friends_controller.h"
#include "animbind/play_with_friends_menu_button_controller.h"
#include "animbind/play_with_friends_screen_controller.h"
#include "support/engine_test.h"

namespace zedivi::animbind {
namespace {

template <class Controller>
Animator& Add(Node& node) {
  auto [receiver, events] = AddAnimator<Controller>(node);
  return *receiver->animator;
}

using Controllers = EngineTest;

TEST_F(Controllers, EachRequestPlaysItsMovementAndComesToRest) {
  struct Step {
    const char *parameter, *moving, *resting;
    /// None for a trigger.
    std::optional<bool> value;
  };
  // The steps of a row depend on their order: Highlight has to be true before setting it to false
  // can lead through Unhighlight to Idle.
  const std::pair<Animator& (*)(Node&), std::vector<Step>> cases[] = {
      {Add<PlayWithFriendsController>, {{"Hide", "Hide", "Hidden"}}},
      {Add<NewEndGamePopupTopFlexibleAnimatorController>,
       {{"play", "NewEndPopupTopFlexibleAnim", "DummyAnimationEnd"},
        {"reset", "DummyAnimationStart", "DummyAnimationStart"}}},
      {Add<PlayWithFriendsScreenController>, {{"Show", "Show", "Shown", true}, {"Show", "Hide", "Hidden", false}}},
      {Add<PlayWithFriendsMenuButtonController>,
       {{"Highlight", "Highlight", "Highlight", true}, {"Highlight", "Unhighlight", "Idle", false}}},
      {Add<PlayWithFriendsBounceButtonController>, {{"Click", "Bounce", "Idle"}}},
      {Add<GameInvitationController>,
       {{"Accept", "AcceptInvitation", "Idle"}, {"Refuse", "RefuseInvitation", "Idle"}}}};
  for (const auto& [add, steps] : cases) {
    Ref<Animator> animator;
    LoadScene([&](Node& scene) {
      // All the graphs get the same four children, whichever of them they use.
      for (const char* child : {"Panel", "Highlight", "Accept", "Refuse"}) scene.AddChild(child);
      animator = add(scene);
    });
    RunFor(1s);
    for (const Step& step : steps) {
      // The test is whether a value is present, not whether it is true: a step with false still
      // sets a bool, and one without a value sets a trigger.
      step.value ? animator->SetBool(step.parameter, *step.value) : animator->SetTrigger(step.parameter);
      Frames(2);
      EXPECT_TRUE(animator->IsIn(step.moving)) << DescribeAnimators();
      RunFor(1s);
      EXPECT_TRUE(animator->IsIn(step.resting)) << DescribeAnimators();
    }
  }
}

}  // namespace
}  // namespace zedivi::animbind
