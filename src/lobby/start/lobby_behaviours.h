#pragma once

#include <string>

#include "animbind/lobby_controller.h"
#include "engine/anim/animator.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "foundation/animator/do_something_behaviour.h"
#include "foundation/session/persistent_data.h"

// Questions that the lobby's graph asks as it starts.

namespace zedivi::lobby {

/// Whether the player has already signed in during this run.
class CheckAlreadyDoneLoginBehaviour final : public DoSomethingBehaviour {
 public:
  std::string loginDoneTrigger;
  std::string loginNotDoneTrigger;

 private:
  void DoSomething(Animator& animator, const StateInfo&, int) override {
    const auto& data = animator.GetNode().Context().Resolve<PersistentData>();
    animator.SetTrigger(data.LoginOver ? loginDoneTrigger : loginNotDoneTrigger);
  }
};

/// The game never runs in a browser.
class CheckWebGlBehaviour final : public DoSomethingBehaviour {
 public:
  Ref<animbind::LobbyControllerReceiver> receiver;

 private:
  void DoSomething(Animator&, const StateInfo&, int) override { receiver->IsWebGlSetFalse(); }
};

}  // namespace zedivi::lobby
