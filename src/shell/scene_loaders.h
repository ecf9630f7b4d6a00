#pragma once

#include <string>

#include "engine/anim/state_behaviour.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

// A scene that the game does not have is logged, and nothing is loaded.

namespace zedivi::shell {

class LoadNextSceneAfterDelayScript final : public Component {
 public:
  explicit LoadNextSceneAfterDelayScript(Seconds delay) : delay_(delay) {}

 private:
  void OnStart() override;

  Seconds delay_;
};

/// On entering its state, loads the scene that a setting names.
class LoadSceneAsyncBehaviour final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;
  bool WantsUpdates() const override { return false; }

  /// Where the scene's name is read.
  AbstractConfigAsset* Config = &MainConfig();
  std::string SceneKey;
};

class TestLoadingScript final : public Component {
 public:
  void GotoLobby() const;
};

}  // namespace zedivi::shell
