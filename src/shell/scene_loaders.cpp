/*
 * Three small triggers that change scene: after a delay, on entering an animator state, or on a
 * direct call.
 */
#include "shell/scene_loaders.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"

namespace zedivi::shell {
namespace {

// Activation is allowed at once, so the scene takes over as soon as it is loaded.
void LoadWhenReady(int index) {
  Scenes().LoadInBackground(index);
  Scenes().AllowActivation();
}

std::optional<int> FindScene(const std::string& name) {
  const int index = Scenes().IndexOf(name);
  if (index != SceneManager::kNoScene) return index;
  LogError("There is no scene \"{}\"", name);
  return std::nullopt;
}

}  // namespace

void LoadNextSceneAfterDelayScript::OnStart() {
  // The current index is read when the delay ends, not when it starts.
  After(Routines(), delay_, [] { LoadWhenReady(Scenes().CurrentIndex() + 1); });
}

void LoadSceneAsyncBehaviour::OnStateEnter(Animator&, const StateInfo&, int) {
  if (const auto index = FindScene(Config->GetString(SceneKey))) LoadWhenReady(*index);
}

void TestLoadingScript::GotoLobby() const {
  if (const auto index = FindScene("TestLobbyScene")) Scenes().Load(*index);
}

}  // namespace zedivi::shell
